// The window with Tahoma at the densities users have (75 % to 300 %), worked out
// by hand from the rule and Tahoma's Windows metrics (em 2048, usWinAscent 2049,
// usWinDescent 423); M at 96, 120 and 144 dpi as the Windows program measured it.
// Every window test compares its real window with these rows; the tests run at
// each of its densities, and the scripts that measure real windows take the rows
// from here (tests/CMakeLists.txt reads the densities, density_truth_rows prints the rows).
#pragma once

#include <array>
#include <vector>

#include "geometry_printers.h"
#include "ui/model/geometry.h"

struct TDensityTruth {
    const char* Name;
    int Density;
    int WindowFontHeight;  // 11 x density / 96
    int CellHeight;        // M
    TExtent Client;
    int TotalPoints;  // Label2: 13 x 72 / density points, times M / 13
    int TotalHeight;  // its character height, pixels
    std::array<TBox, 8> Boxes;  // by TruthBoxNames
    // Where the text of a field and of the log starts, from the control's outer left
    // edge, as the Windows edit control puts it: its 2-px edge, 1 px, and the margin of
    // half the font's average character width (EM_GETMARGINS: 3, 4, 5, 6, 9).
    int TextInset;
};

inline constexpr std::array<const char*, 8> TruthBoxNames = {"Image1",       "Label1",  "Label2",  "LabeledEdit1",
                                                              "LabeledEdit2", "Button1", "Button2", "Memo1"};

inline const std::vector<TDensityTruth>& TahomaDensityTruth() {
    static const std::vector<TDensityTruth> rows = {
        // 75 %: 8.25 px rounds to 8: ascent 8.004 -> 8, descent 1.652 -> 2; Label2 13 pt x 10 / 13 = 10.
        {"72 dpi", 72, 8, 10, {309, 192}, 10, 10,
         {{{6, 6, 81, 81}, {98, 6, 106, 20}, {6, 129, 198, 50}, {144, 35, 62, 18}, {142, 55, 62, 18},
           {92, 76, 112, 19}, {6, 100, 198, 19}, {215, 3, 87, 176}}}, 5},
        // 87.5 %: 9.625 px rounds to 10: 10.005 -> 10, 2.065 -> 2; Label2 11.14 pt x 12 / 13 = 10.29 -> 10,
        // 11.67 px -> 12.
        {"84 dpi", 84, 10, 12, {371, 230}, 10, 12,
         {{{7, 7, 97, 97}, {118, 7, 127, 24}, {7, 155, 238, 60}, {173, 42, 74, 20}, {170, 66, 75, 20},
           {110, 91, 135, 23}, {7, 120, 238, 23}, {258, 4, 105, 211}}}, 6},
        {"96 dpi, the design", 96, 11, 13, {402, 249}, 10, 13,
         {{{8, 8, 105, 105}, {128, 8, 137, 26}, {8, 168, 257, 65}, {187, 45, 81, 21}, {184, 72, 81, 21},
           {119, 99, 146, 25}, {8, 130, 257, 25}, {280, 4, 113, 229}}}, 6},
        // 13.75 px rounds to 14: ascent 14.007 -> 14, descent 2.89 -> 3; Label2 7.8 pt x 17 / 13 = 10.2.
        {"120 dpi", 120, 14, 17, {526, 326}, 10, 17,
         {{{10, 10, 138, 138}, {167, 10, 180, 34}, {10, 220, 337, 85}, {245, 59, 105, 25}, {241, 94, 106, 25},
           {156, 129, 191, 33}, {10, 170, 337, 33}, {366, 5, 148, 300}}}, 7},
        // 16.5 px rounds away from zero to 17: 17.008 -> 17, 3.511 -> 4; Label2 6.5 pt x 21 / 13 = 10.5 -> 11.
        {"144 dpi", 144, 17, 21, {649, 402}, 11, 22,
         {{{13, 13, 170, 170}, {207, 13, 221, 42}, {13, 271, 415, 105}, {302, 73, 131, 29}, {297, 116, 131, 29},
           {192, 160, 236, 40}, {13, 210, 415, 40}, {452, 6, 183, 370}}}, 8},
        // 22 px: 22.01 -> 22, 4.544 -> 5; Label2 4.875 pt x 27 / 13 = 10.125.
        {"192 dpi", 192, 22, 27, {835, 517}, 10, 27,
         {{{17, 17, 218, 218}, {266, 17, 284, 54}, {17, 349, 533, 135}, {388, 93, 169, 35}, {382, 150, 168, 35},
           {247, 206, 303, 52}, {17, 270, 533, 52}, {582, 8, 234, 476}}}, 9},
        // 33 px: 33.016 -> 33, 6.816 -> 7; Label2 3.25 pt x 40 / 13 = 10.
        {"288 dpi", 288, 33, 40, {1237, 766}, 10, 40,
         {{{25, 25, 323, 323}, {394, 25, 421, 80}, {25, 517, 790, 200}, {575, 138, 250, 48}, {566, 222, 249, 48},
           {366, 305, 449, 77}, {25, 400, 790, 77}, {862, 12, 347, 705}}}, 12},
    };
    return rows;
}

// The row for a density; none for another.
inline const TDensityTruth* DensityTruthAt(int density) {
    for (const TDensityTruth& row : TahomaDensityTruth()) {
        if (row.Density == density) return &row;
    }
    return nullptr;
}

// The design's own row: the window at 96 dpi.
inline const TDensityTruth& DesignTruth() { return *DensityTruthAt(96); }
