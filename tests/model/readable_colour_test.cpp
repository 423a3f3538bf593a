// Text colours kept readable on the window's background.
#include <gtest/gtest.h>
#include <vector>

#include "ui/model/readable_colour.h"

namespace {

constexpr TColour Maroon{128, 0, 0};

}  // namespace

void PrintTo(const TColour& colour, std::ostream* out) {
    *out << '{' << colour.Red << ", " << colour.Green << ", " << colour.Blue << '}';
}

namespace {

struct TReadableCase {
    const char* Name;
    TColour Preferred;
    TColour Background;
    double Minimum;
};

// On every background the result reaches the ratio where any colour can; the
// preferred colour is kept wherever it already does.
TEST(ReadableColour, ReachesTheRatioWithTheLeastChange) {
    const std::vector<TReadableCase> cases = {
        {"maroon on the light face", Maroon, {240, 240, 240}, MinimumTextContrast},
        {"maroon on the classic face", Maroon, {212, 208, 200}, MinimumTextContrast},
        {"maroon on Adwaita's dark face", Maroon, {53, 53, 53}, MinimumTextContrast},
        {"maroon on a black high-contrast face", Maroon, {0, 0, 0}, MinimumTextContrast},
        {"maroon on a mid grey", Maroon, {119, 119, 119}, MinimumTextContrast},
        {"maroon on maroon", Maroon, Maroon, MinimumTextContrast},
        {"disabled grey on white", {160, 160, 160}, {255, 255, 255}, MinimumDisabledTextContrast},
        {"disabled grey on a dark face", {80, 80, 80}, {53, 53, 53}, MinimumDisabledTextContrast},
    };
    for (const TReadableCase& row : cases) {
        const TColour readable = ReadableColour(row.Preferred, row.Background, row.Minimum);
        EXPECT_GE(ContrastRatio(readable, row.Background), row.Minimum) << row.Name;
        if (ContrastRatio(row.Preferred, row.Background) >= row.Minimum) {
            EXPECT_EQ(readable, row.Preferred) << row.Name;
        }
    }
}

// Lightened or darkened, the red stays red: green and blue move together, the hue kept.
TEST(ReadableColour, KeepsTheHue) {
    for (const TColour background : {TColour{53, 53, 53}, TColour{0, 0, 0}, TColour{30, 0, 60}, TColour{119, 119, 119}}) {
        const TColour readable = ReadableColour(Maroon, background, MinimumTextContrast);
        EXPECT_GT(readable.Red, readable.Green);
        EXPECT_EQ(readable.Green, readable.Blue);
        EXPECT_LT(ContrastRatio(ReadableColour(Maroon, background, MinimumTextContrast - 0.5), background),
                  ContrastRatio(readable, background))
            << "not the least change";
    }
}

TEST(ContrastRatio, RunsFromOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Maroon, Maroon), 1.0);
    EXPECT_NEAR(ContrastRatio(Maroon, {240, 240, 240}), 9.61, 0.005);
}

}  // namespace
