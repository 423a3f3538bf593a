// The density table for the scripts that measure real windows, one fact a line,
// "DENSITY WHAT NUMBERS...":
//   96 client 402 249
//   96 cell 13
//   96 Label2 8 168 257 65      (left top width height, client coordinates)
//   96 total-colour 128 0 0     (the total caption's colour, red green blue)
#include <cstdio>

#include "density_truth.h"
#include "look_truth.h"

int main() {
    for (const TDensityTruth& row : TahomaDensityTruth()) {
        std::printf("%d client %d %d\n", row.Density, row.Client.Width, row.Client.Height);
        std::printf("%d cell %d\n", row.Density, row.CellHeight);
        std::printf("%d total-colour %d %d %d\n", row.Density, TotalColourTruth.Red, TotalColourTruth.Green,
                    TotalColourTruth.Blue);
        for (std::size_t at = 0; at < row.Boxes.size(); ++at) {
            const TBox& box = row.Boxes[at];
            std::printf("%d %s %d %d %d %d\n", row.Density, TruthBoxNames[at], box.Left, box.Top, box.Width,
                        box.Height);
        }
    }
    return 0;
}
