// The layout at other screen densities: the font's height from the density, then
// every edge, the client size and the total font by M / 13, halves away from zero.
#include <gtest/gtest.h>
#include <array>
#include <vector>

#include "ui/model/density.h"

#include "density_truth.h"

namespace {

// Tahoma at every density of the truth table: its M as Windows measures it, then the
// whole layout from that M.
TEST(FitToDensity, TahomaAtEveryDensityGivesTheTable) {
    for (const TDensityTruth& row : TahomaDensityTruth()) {
        EXPECT_EQ(WindowFontHeight(row.Density), row.WindowFontHeight) << row.Name;
        EXPECT_EQ(WindowsCellHeight(TahomaMetrics, row.WindowFontHeight), row.CellHeight) << row.Name;
        const TFittedLayout layout = FitToDensity(row.Density, row.CellHeight);
        EXPECT_EQ(layout.WindowFontHeight, row.WindowFontHeight) << row.Name;
        EXPECT_EQ(layout.CellHeight, row.CellHeight) << row.Name;
        EXPECT_EQ(layout.Client, row.Client) << row.Name;
        EXPECT_EQ(layout.TotalFontPoints, row.TotalPoints) << row.Name;
        EXPECT_EQ(layout.TotalFontHeight, row.TotalHeight) << row.Name;
        for (std::size_t at = 0; at < row.Boxes.size(); ++at) {
            EXPECT_EQ(layout.Boxes[at], row.Boxes[at]) << row.Name << ", " << Form1Controls[at].Identifier;
            EXPECT_EQ(layout.Box(Form1Controls[at].Name), row.Boxes[at]) << row.Name;
        }
    }
}

// A face whose "0" is 14 px at 96 dpi: the layout follows the face, widths from
// rounded edges; Label2 9.75 pt x 14 / 13 = 10.5 -> 11 pt = 15 px.
TEST(FitToDensity, FollowsAnotherFacesCell) {
    const TFittedLayout layout = FitToDensity(96, 14);
    EXPECT_EQ(layout.Client, (TExtent{433, 268}));
    EXPECT_EQ(layout.TotalFontPoints, 11);
    EXPECT_EQ(layout.TotalFontHeight, 15);
    const std::array<TBox, 8> boxes = {{{9, 9, 113, 113}, {138, 9, 147, 28}, {9, 181, 276, 70}, {201, 48, 88, 22},
                                        {198, 78, 87, 22}, {128, 107, 157, 27}, {9, 140, 276, 27}, {302, 4, 121, 247}}};
    for (std::size_t at = 0; at < boxes.size(); ++at) EXPECT_EQ(layout.Boxes[at], boxes[at]) << Form1Controls[at].Identifier;
}

// Windows rounds the scaled ascent and descent each to the nearest pixel, halves up,
// and adds them.
TEST(WindowsCellHeight, RoundsAscentAndDescentEach) {
    EXPECT_EQ(WindowsCellHeight(TahomaMetrics, 11), 13);  // 11.005 + 2.272
    EXPECT_EQ(WindowsCellHeight({2048, 2049, 423}, 16), 19);  // 16.008 + 3.305
    EXPECT_EQ(WindowsCellHeight({1000, 750, 250}, 10), 11);  // 7.5 -> 8 and 2.5 -> 3, where the sum is 10
}

TEST(WindowFontHeight, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(WindowFontHeight(72), 8);    // 8.25
    EXPECT_EQ(WindowFontHeight(144), 17);  // 16.5
    EXPECT_EQ(WindowFontHeight(240), 28);  // 27.5
    EXPECT_EQ(WindowFontHeight(100), 11);  // 11.46
}

}  // namespace

// The focus ring scales as the edges do, from 2 px at the design, and never thins below
// WCAG 2.4.13's 2 px (a 75 % desktop's M of 10).
TEST(FocusRingWidth, TwoPixelsAtTheDesignScaledByTheCell) {
    const std::pair<int, int> cases[] = {{10, 2}, {13, 2}, {17, 3}, {21, 3}, {27, 4}, {40, 6}};
    for (const auto& [cell, width] : cases) EXPECT_EQ(FocusRingWidth(cell), width) << "M " << cell;
}

// The inset the Windows edit control gives Tahoma at each density, measured under Wine
// (EM_POSFROMCHAR plus its 2-px edge); the margin is half the average character width.
TEST(EditTextInset, TheWindowsEditControlsInsetForTheCell) {
    const std::pair<int, int> cases[] = {{13, 6}, {17, 7}, {21, 8}, {27, 9}, {40, 12}};
    for (const auto& [cell, inset] : cases) EXPECT_EQ(EditTextInset(cell), inset) << "M " << cell;
}

// Every combination of a logical density below, at and above the design's with a
// ratio of none, a fractional and a whole Qt scale. Regression row: an unscaled 75 %
// desktop (72 dpi, ratio 1) was fitted to the 96 dpi layout.
TEST(LayoutDensity, TheDesignStandsOnlyWhereTheToolkitScales) {
    struct TCase {
        int Logical;
        double Ratio;
        int Fitted;
    };
    const TCase cases[] = {
        {72, 1.0, 72},   {84, 1.0, 84},   {96, 1.0, 96},   {120, 1.0, 120},  {144, 1.0, 144}, {288, 1.0, 288},
        {64, 1.5, 96},   {72, 1.25, 96},  {84, 1.75, 96},  {96, 1.25, 96},   {144, 1.5, 144}, {192, 1.75, 192},
        {48, 2.0, 96},   {96, 2.0, 96},   {192, 2.0, 192}, {32, 3.0, 96},    {96, 3.0, 96},   {288, 3.0, 288},
        {72, 0.75, 72},  {96, 0.5, 96},   {95, 1.01, 96},  {97, 1.01, 97},
    };
    for (const TCase& row : cases) {
        EXPECT_EQ(LayoutDensity(row.Logical, row.Ratio), row.Fitted) << row.Logical << " dpi at ratio " << row.Ratio;
    }
}
