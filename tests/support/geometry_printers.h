// The window model's places and sizes as GoogleTest prints them in a failure:
// {left 8, top 168, width 257, height 65} rather than their bytes.
#pragma once

#include <ostream>

#include "ui/model/geometry.h"

inline void PrintTo(const TBox& box, std::ostream* out) {
    *out << "{left " << box.Left << ", top " << box.Top << ", width " << box.Width << ", height " << box.Height << '}';
}

inline void PrintTo(const TPoint& point, std::ostream* out) {
    *out << "{left " << point.Left << ", top " << point.Top << '}';
}

inline void PrintTo(const TExtent& extent, std::ostream* out) {
    *out << '{' << extent.Width << " x " << extent.Height << '}';
}
