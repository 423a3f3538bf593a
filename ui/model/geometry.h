// Places and sizes in pixels, from the top-left corner of the window's client area.
#pragma once

struct TBox {
    int Left;
    int Top;
    int Width;
    int Height;

    friend bool operator==(const TBox&, const TBox&) = default;
};

struct TPoint {
    int Left;
    int Top;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TExtent {
    int Width;
    int Height;

    friend bool operator==(const TExtent&, const TExtent&) = default;
};
