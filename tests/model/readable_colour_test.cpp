// Text colours kept readable on the window's background.
#include <gtest/gtest.h>
#include <algorithm>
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

// Where the lightness changes are equal, or where no lightness reaches the ratio.
TEST(ReadableColour, DecidesTiesAndUnreachableRatiosByItsRule) {
    struct TDecidedCase {
        const char* Name;
        TColour Preferred;
        TColour Background;
        double Minimum;
        TColour Readable;
    };
    const std::vector<TDecidedCase> cases = {
        // Grey 38 reaches 1.1:1 on itself 0.030 lighter (46) and 0.030 darker (30).
        {"a tie goes lighter", {38, 38, 38}, {38, 38, 38}, 1.1, {46, 46, 46}},
        // White reaches 5.9:1 on grey 100 and black 3.5:1; 10:1 is out of reach.
        {"out of reach, white contrasts more", Maroon, {100, 100, 100}, 10, {255, 255, 255}},
        // On grey 140 white reaches 3.4:1 and black 6.2:1.
        {"out of reach, black contrasts more", Maroon, {140, 140, 140}, 10, {0, 0, 0}},
    };
    for (const TDecidedCase& row : cases) {
        EXPECT_EQ(ReadableColour(row.Preferred, row.Background, row.Minimum), row.Readable) << row.Name;
    }
}

TEST(ContrastRatio, RunsFromOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Maroon, Maroon), 1.0);
    EXPECT_NEAR(ContrastRatio(Maroon, {240, 240, 240}), 9.61, 0.005);
}

// sRGB's two pieces meet at 0.04045 (channel 10.3): below it a channel is linear,
// value / 12.92; above, ((value + 0.055) / 1.055) ^ 2.4.
TEST(ContrastRatio, TakesEachChannelThroughSrgbsTwoPieces) {
    EXPECT_NEAR(ContrastRatio({10, 10, 10}, {0, 0, 0}), 1.0607, 0.0001);  // (10 / 255 / 12.92 + 0.05) / 0.05
    EXPECT_NEAR(ContrastRatio({11, 11, 11}, {0, 0, 0}), 1.0669, 0.0001);  // 0.003347 above the join
}

}  // namespace

namespace {

// The engraving stays a relief under the text; on a black high-contrast face a white
// copy would outshine the grey text and smear it. Equal ratios: no copy.
TEST(EngravingShows, OnlyWhereTheCopyReadsLessThanTheText) {
    const TColour white = {255, 255, 255}, black = {0, 0, 0};
    EXPECT_TRUE(EngravingShows(white, {240, 240, 240}, {118, 118, 118}));  // 1.14:1 under 3.99:1
    EXPECT_FALSE(EngravingShows(white, black, {89, 89, 89}));               // 21:1 over 3.0:1
    EXPECT_FALSE(EngravingShows({118, 118, 118}, {240, 240, 240}, {118, 118, 118}));
    EXPECT_TRUE(EngravingShows({70, 70, 70}, {53, 53, 53}, {160, 160, 160}));  // a dark face's lighter edge
}

}  // namespace

namespace {

// A caption's ink on Windows' classic light face and on High Contrast Black (white on
// black, GrayText green), with the high-contrast setting off and on. With it on the
// scheme's own colours stand: not the design's maroon, not the engraved grey.
TEST(CaptionInk, TheSchemesOwnColoursWhileHighContrastIsOn) {
    const TColour maroon = {128, 0, 0}, white = {255, 255, 255}, black = {0, 0, 0}, green = {63, 242, 63};
    const TCaptionColours light = {{240, 240, 240}, black, {160, 160, 160}, {109, 109, 109}, white};
    const TCaptionColours highContrastBlack = {black, white, {128, 128, 128}, green, white};
    // A dark face whose shadow is darker still (a scheme of no other row), its lighter
    // edge a mid grey, then white.
    const TCaptionColours darkFace = {{53, 53, 53}, white, {30, 30, 30}, {128, 128, 128}, {100, 100, 100}};
    TCaptionColours darkFaceWhiteEdge = darkFace;
    darkFaceWhiteEdge.Highlight = white;
    struct TInkCase {
        const char* Name;
        TCaptionColours Colours;
        std::optional<TColour> Designed;
        bool Enabled, HighContrast;
        TColour Ink;
        bool Engraved;
    };
    const std::vector<TInkCase> rows = {
        {"the total, light", light, maroon, true, false, maroon, false},
        {"a label, light", light, std::nullopt, true, false, black, false},
        {"a disabled label, light: the shadow at 3.3:1, engraved", light, std::nullopt, false, false, {131, 131, 131}, true},
        {"the total, black scheme, setting off: the red made readable", highContrastBlack, maroon, true, false, {235, 0, 0}, false},
        {"the total, high contrast", highContrastBlack, maroon, true, true, white, false},
        {"a label, high contrast", highContrastBlack, std::nullopt, true, true, white, false},
        {"a disabled label, high contrast: GrayText", highContrastBlack, std::nullopt, false, true, green, false},
        // Regression rows: the engraving judged against the shadow (1.36:1), not the ink
        // drawn (3.32:1), or against the face itself.
        {"a disabled label, dark face: the least grey at 3.3:1, the 2.07:1 edge under it", darkFace, std::nullopt,
         false, false, {133, 133, 133}, true},
        {"a disabled label, dark face: a 12.3:1 white edge would outshine it", darkFaceWhiteEdge, std::nullopt, false,
         false, {133, 133, 133}, false},
    };
    for (const TInkCase& row : rows) {
        const TCaptionInk ink = CaptionInk(row.Colours, row.Designed, row.Enabled, row.HighContrast);
        EXPECT_EQ(ink.Ink, row.Ink) << row.Name;
        EXPECT_EQ(ink.Engraved, row.Engraved) << row.Name;
    }
}

}  // namespace

// The focus ring's two pixels read at 3:1 against what each shows unfocused (the
// outer the edge, the inner the field or button), on each look the window is tested
// on, and stay the highlight where it already does.
TEST(FocusRingColour, ReachesThreeToOneAgainstWhatEachPixelShowsUnfocused) {
    struct TLookCase {
        const char* Name;
        TColour Highlight, Edge, Inside;
    };
    const TLookCase cases[] = {
        {"Qt's light look", {48, 140, 198}, {118, 118, 118}, {255, 255, 255}},
        {"GTK's Adwaita dark", {21, 83, 158}, {150, 150, 150}, {45, 45, 45}},
        {"a black high-contrast palette", {26, 235, 255}, {128, 128, 128}, {0, 0, 0}},
        {"a mid-grey edge around a dark field", {48, 140, 198}, {119, 119, 119}, {20, 20, 20}},
    };
    for (const TLookCase& look : cases) {
        EXPECT_GE(ContrastRatio(FocusRingColour(look.Highlight, {look.Edge}), look.Edge), MinimumFocusContrast)
            << look.Name << ": the outer pixel";
        EXPECT_GE(ContrastRatio(FocusRingColour(look.Highlight, {look.Inside}), look.Inside), MinimumFocusContrast)
            << look.Name << ": the inner pixel";
    }
    const TColour black{0, 0, 0}, white{255, 255, 255};
    EXPECT_TRUE(FocusRingColour({0, 0, 255}, {white}) == (TColour{0, 0, 255})) << "blue on white changed";
    EXPECT_TRUE(FocusRingColour({255, 255, 0}, {black}) == (TColour{255, 255, 0})) << "yellow on black changed";
    const TColour both = FocusRingColour({48, 140, 198}, {{118, 118, 118}, white});
    EXPECT_GE(std::min(ContrastRatio(both, {118, 118, 118}), ContrastRatio(both, white)), MinimumFocusContrast)
        << "a colour measured against two";
}
