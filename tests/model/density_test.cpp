// The layout at other screen densities: the font's height from the density, then
// every edge, the client size and the total font by M / 13, halves away from zero.
#include <gtest/gtest.h>
#include <array>
#include <vector>

#include "ui/model/density.h"

namespace {

struct TDensityCase {
    const char* Name;
    int Density;
    int MeasuredCell;  // M, as the window measured "0" in its font
    int WindowFontHeight;
    TExtent Client;
    int TotalPoints;
    int TotalHeight;
    std::array<TBox, 8> Boxes;  // Image1, Label1, Label2, LabeledEdit1, LabeledEdit2, Button1, Button2, Memo1
};

TEST(FitToDensity, EveryRectangleTheClientAndBothFonts) {
    const std::vector<TDensityCase> cases = {
        {"96 dpi, the design", 96, 13, 11, {402, 249}, 10, 13,
         {{{8, 8, 105, 105}, {128, 8, 137, 25}, {8, 168, 257, 65}, {187, 45, 81, 21}, {184, 72, 81, 21},
           {119, 99, 146, 25}, {8, 130, 257, 25}, {280, 4, 113, 229}}}},
        // 11 x 120 / 96 = 13.75; Wine's Tahoma of 14 px measures 16.
        {"120 dpi", 120, 16, 14, {495, 306}, 12, 20,
         {{{10, 10, 129, 129}, {158, 10, 168, 31}, {10, 207, 316, 80}, {230, 55, 100, 24}, {226, 89, 100, 24},
           {146, 122, 180, 31}, {10, 160, 316, 31}, {345, 5, 139, 282}}}},
        // 11 x 144 / 96 = 16.5 rounds away from zero to 17.
        {"144 dpi", 144, 20, 17, {618, 383}, 15, 30,
         {{{12, 12, 162, 162}, {197, 12, 211, 39}, {12, 258, 396, 100}, {288, 69, 124, 28}, {283, 111, 125, 28},
           {183, 152, 225, 39}, {12, 200, 396, 38}, {431, 6, 174, 352}}}},
        {"192 dpi", 192, 27, 22, {835, 517}, 21, 56,
         {{{17, 17, 218, 218}, {266, 17, 284, 52}, {17, 349, 533, 135}, {388, 93, 169, 35}, {382, 150, 168, 35},
           {247, 206, 303, 52}, {17, 270, 533, 52}, {582, 8, 234, 476}}}},
        // A face whose "0" is 14 px at 96 dpi: the layout follows the face, widths from rounded edges.
        {"96 dpi, a taller face", 96, 14, 11, {433, 268}, 11, 15,
         {{{9, 9, 113, 113}, {138, 9, 147, 27}, {9, 181, 276, 70}, {201, 48, 88, 22}, {198, 78, 87, 22},
           {128, 107, 157, 27}, {9, 140, 276, 27}, {302, 4, 121, 247}}}},
    };
    for (const TDensityCase& row : cases) {
        EXPECT_EQ(WindowFontHeight(row.Density), row.WindowFontHeight) << row.Name;
        const TFittedLayout layout = FitToDensity(row.Density, row.MeasuredCell);
        EXPECT_EQ(layout.WindowFontHeight, row.WindowFontHeight) << row.Name;
        EXPECT_EQ(layout.CellHeight, row.MeasuredCell) << row.Name;
        EXPECT_EQ(layout.Client, row.Client) << row.Name;
        EXPECT_EQ(layout.TotalFontPoints, row.TotalPoints) << row.Name;
        EXPECT_EQ(layout.TotalFontHeight, row.TotalHeight) << row.Name;
        for (std::size_t at = 0; at < row.Boxes.size(); ++at) {
            EXPECT_EQ(layout.Boxes[at], row.Boxes[at]) << row.Name << ", " << Form1Controls[at].Identifier;
            EXPECT_EQ(layout.Box(Form1Controls[at].Name), row.Boxes[at]) << row.Name;
        }
    }
}

TEST(WindowFontHeight, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(WindowFontHeight(72), 8);    // 8.25
    EXPECT_EQ(WindowFontHeight(144), 17);  // 16.5
    EXPECT_EQ(WindowFontHeight(240), 28);  // 27.5
    EXPECT_EQ(WindowFontHeight(100), 11);  // 11.46
}

}  // namespace
