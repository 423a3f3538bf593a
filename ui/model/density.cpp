/*
 * Computes the form's pixel sizes in integers from the screen's density and the measured height of
 * a character cell. WindowFontHeight comes first, since the cell is measured in the font it gives;
 * FitToDensity then takes that measurement and fills a TFittedLayout. Its boxes are stored in the
 * order of Form1Controls, and Box relies on that order to find them.
 */
#include "ui/model/density.h"

#include <algorithm>
#include <stdexcept>

namespace {

// value × numerator / denominator, rounded to the nearest integer, halves away from zero.
int RoundedProduct(int value, int numerator, int denominator) {
    // Widened before multiplying, so the product of two ints cannot overflow. Doubling lets half
    // the denominator be added without a fraction, and it takes the product's sign because integer
    // division truncates toward zero. The denominator must be positive. For 11 × 144 / 96 = 16.5
    // this gives (3168 + 96) / 192 = 17.
    const long long product = static_cast<long long>(value) * numerator;
    const long long twice = 2 * product + (product < 0 ? -denominator : denominator);
    return static_cast<int>(twice / (2LL * denominator));
}

}  // namespace

const TBox& TFittedLayout::Box(TControl control) const {
    for (std::size_t at = 0; at < Form1Controls.size(); ++at) {
        if (Form1Controls[at].Name == control) return Boxes[at];
    }
    throw std::invalid_argument("no such control");
}

int LayoutDensity(int logicalDensity, double devicePixelRatio) {
    if (devicePixelRatio > 1.0 && logicalDensity < Form1Design.Density) return Form1Design.Density;
    return logicalDensity;
}

int FocusRingWidth(int measuredCellHeight) {
    constexpr int DesignedWidth = 2;
    return std::max(DesignedWidth, RoundedProduct(DesignedWidth, measuredCellHeight, Form1Design.CellHeight));
}

int EditTextInset(int measuredCellHeight) {
    constexpr int EdgeAndGap = 3;
    return EdgeAndGap + RoundedProduct(9, measuredCellHeight, 40);
}

int WindowFontHeight(int density) {
    const TWindowDesign& design = Form1Design;
    if (density == design.Density) return design.WindowFont.CharacterHeight;
    return RoundedProduct(design.WindowFont.CharacterHeight, density, design.Density);
}

int WindowsAscent(const TFaceMetrics& face, int characterHeight) {
    return RoundedProduct(face.WinAscent, characterHeight, face.UnitsPerEm);
}

int WindowsCellHeight(const TFaceMetrics& face, int characterHeight) {
    return WindowsAscent(face, characterHeight) + RoundedProduct(face.WinDescent, characterHeight, face.UnitsPerEm);
}

TFittedLayout FitToDensity(int density, int measuredCellHeight) {
    const TWindowDesign& design = Form1Design;
    const int m = measuredCellHeight, designed = design.CellHeight;
    const auto scaled = [&](int length) { return m == designed ? length : RoundedProduct(length, m, designed); };
    TFittedLayout layout{};
    layout.WindowFontHeight = WindowFontHeight(density);
    layout.CellHeight = m;
    // 13 px is 13 x 72 / density points, times M / 13, rounded once.
    layout.TotalFontPoints = RoundedProduct(design.TotalFont.CharacterHeight * 72, m, density * designed);
    // Taken from the rounded points, not from the design's pixels, so that both fields describe
    // one font size: at density 144 and M = 21, 10.5 points become 11, and 11 × 144 / 72 = 22 px.
    layout.TotalFontHeight = RoundedProduct(layout.TotalFontPoints, density, 72);
    layout.Client = {scaled(design.Client.Width), scaled(design.Client.Height)};
    for (std::size_t at = 0; at < Form1Controls.size(); ++at) {
        const TControlDesign& control = Form1Controls[at];
        const TBox& box = control.Box;
        // Edges are rounded, not lengths, so controls that share an edge in the design still share
        // it when scaled. With M = 17, edges 1 and 2 become 1 and 3, a width of 2, where the width
        // scaled alone would be 1.
        const int left = scaled(box.Left), top = scaled(box.Top);
        // An entry field keeps its designed margin around the character cell.
        const int height = control.Kind == TControlKind::LabeledEdit ? box.Height - designed + m
                                                                     : scaled(box.Top + box.Height) - top;
        layout.Boxes[at] = {left, top, scaled(box.Left + box.Width) - left, height};
    }
    return layout;
}
