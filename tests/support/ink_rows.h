// The rows of a grab that hold ink: anything but the colour at its top left corner.
//   a grab with text on rows 3-9 and 14-20 -> First 3, Last 20, Runs 2
#pragma once

#include <QImage>

struct TInkRows {
    int First = -1, Last = -1, Runs = 0;  // no ink: -1, -1, 0
};

inline TInkRows InkRows(const QImage& image) {
    TInkRows ink;
    const QRgb ground = image.pixel(0, 0);
    bool previous = false;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x) inked = image.pixel(x, y) != ground;
        if (inked) {
            if (ink.First < 0) ink.First = y;
            ink.Last = y;
            if (!previous) ++ink.Runs;
        }
        previous = inked;
    }
    return ink;
}
