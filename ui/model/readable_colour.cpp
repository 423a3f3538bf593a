/*
 * Measures contrast from linearised channels and moves a colour's lightness, keeping its hue,
 * until it stands out enough. ReadableColour takes the colour to HSL, searches toward white and
 * toward black with Toward, and keeps the smaller change. FocusRingColour walks both ways at once,
 * because it may have several colours to satisfy. CaptionInk sits on top and picks a label's ink
 * and engraving from these results. The only shared state is the channel table, filled on first
 * use and constant afterwards.
 */
#include "ui/model/readable_colour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Each channel's linear value, worked out once: the search below tries thousands of colours.
const std::array<double, 256>& LinearChannels() {
    static const std::array<double, 256> channels = [] {
        std::array<double, 256> values{};
        for (std::size_t channel = 0; channel < values.size(); ++channel) {
            const double value = static_cast<double>(channel) / 255.0;
            values[channel] = value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return channels;
}

// Channels are clamped before they index the table, so a value outside 0 to 255 cannot read past
// it.
double Luminance(TColour colour) {
    const std::array<double, 256>& linear = LinearChannels();
    const auto channel = [&](int value) { return linear[static_cast<std::size_t>(std::clamp(value, 0, 255))]; };
    return 0.2126 * channel(colour.Red) + 0.7152 * channel(colour.Green) + 0.0722 * channel(colour.Blue);
}

// The order of the arguments does not matter, and the 0.05 keeps the divisor above zero for black.
double RatioOfLuminances(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct THsl {
    double Hue, Saturation, Lightness;  // hue in sixths of a turn, 0 to 6
};

THsl ToHsl(TColour colour) {
    const double r = colour.Red / 255.0, g = colour.Green / 255.0, b = colour.Blue / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double chroma = high - low;
    // Greys leave here: they have no hue, and for black and white the divisor below would be zero.
    if (chroma == 0) return {0, 0, lightness};
    const double saturation = chroma / (1 - std::abs(2 * lightness - 1));
    double hue = 0;
    if (high == r) {
        // Adding 6 keeps the hue from going negative where blue exceeds green: {255, 0, 128} gives
        // -0.502 + 6 = 5.498.
        hue = std::fmod((g - b) / chroma + 6, 6);
    } else if (high == g) {
        hue = (b - r) / chroma + 2;
    } else {
        hue = (r - g) / chroma + 4;
    }
    return {hue, saturation, lightness};
}

// The way back from ToHsl: maroon {128, 0, 0} is hue 0, saturation 1, lightness 0.251, so chroma
// is 0.502, m is 0 and red rounds to 128 again.
TColour FromHsl(const THsl& hsl) {
    const double chroma = (1 - std::abs(2 * hsl.Lightness - 1)) * hsl.Saturation;
    const double x = chroma * (1 - std::abs(std::fmod(hsl.Hue, 2) - 1));
    const double m = hsl.Lightness - chroma / 2;
    std::array<double, 3> rgb{};
    switch (static_cast<int>(hsl.Hue) % 6) {
    case 0: rgb = {chroma, x, 0}; break;
    case 1: rgb = {x, chroma, 0}; break;
    case 2: rgb = {0, chroma, x}; break;
    case 3: rgb = {0, x, chroma}; break;
    case 4: rgb = {x, 0, chroma}; break;
    default: rgb = {chroma, 0, x}; break;
    }
    const auto channel = [m](double value) {
        return std::clamp(static_cast<int>(std::lround((value + m) * 255)), 0, 255);
    };
    return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2])};
}

// The least step of lightness toward the target that reaches the ratio, if one does.
struct TFound {
    TColour Colour;
    int Steps;
};

constexpr int LightnessSteps = 1000;

// Found by halving, which tries some ten colours where a walk tried up to a thousand.
// The luminance moves one way with the lightness (every channel does), and the
// ratio falls as it nears the background's and rises past it: so once a step falls
// short, the steps that reach the ratio are all the later ones from some step on.
TFound Toward(const THsl& start, double targetLightness, TColour background, double minimumRatio) {
    const double backgroundLuminance = Luminance(background);
    const auto moved = [&](int step) {
        THsl hsl = start;
        hsl.Lightness += (targetLightness - start.Lightness) * step / LightnessSteps;
        return hsl;
    };
    const auto reaches = [&](int step) {
        return RatioOfLuminances(Luminance(FromHsl(moved(step))), backgroundLuminance) >= minimumRatio;
    };
    const auto found = [&](int step) {
        const THsl hsl = moved(step);
        // Steps is the change in thousandths of the whole lightness range, not the step number, so
        // that both directions compare fairly. From lightness 0.251, step 100 is 75 toward white
        // but 25 toward black.
        return TFound{FromHsl(hsl), static_cast<int>(std::lround(std::abs(hsl.Lightness - start.Lightness) * LightnessSteps))};
    };
    if (reaches(1)) return found(1);
    // The target is the farthest point, so if it falls short the search has failed; -1 tells the
    // caller so.
    if (!reaches(LightnessSteps)) return {FromHsl(moved(LightnessSteps)), -1};
    // Throughout the loop shortOfIt misses the ratio and reaching meets it; once they are
    // neighbours, reaching is the least step.
    int shortOfIt = 1, reaching = LightnessSteps;
    while (reaching - shortOfIt > 1) {
        const int middle = (shortOfIt + reaching) / 2;
        (reaches(middle) ? reaching : shortOfIt) = middle;
    }
    return found(reaching);
}

}  // namespace

double ContrastRatio(TColour first, TColour second) { return RatioOfLuminances(Luminance(first), Luminance(second)); }

TColour ReadableColour(TColour preferred, TColour background, double minimumRatio) {
    if (ContrastRatio(preferred, background) >= minimumRatio) return preferred;
    const THsl hsl = ToHsl(preferred);
    const TFound lighter = Toward(hsl, 1, background, minimumRatio);
    const TFound darker = Toward(hsl, 0, background, minimumRatio);
    // Equal changes go to the lighter colour.
    if (lighter.Steps >= 0 && (darker.Steps < 0 || lighter.Steps <= darker.Steps)) return lighter.Colour;
    if (darker.Steps >= 0) return darker.Colour;
    const TColour white{255, 255, 255}, black{0, 0, 0};
    return ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
}

TColour FocusRingColour(TColour preferred, std::initializer_list<TColour> unfocused) {
    const auto weakest = [&](TColour colour) {
        // 21 is the highest ratio there is, so an empty list keeps the preferred colour.
        double least = 21;
        for (const TColour other : unfocused) least = std::min(least, ContrastRatio(colour, other));
        return least;
    };
    if (weakest(preferred) >= MinimumFocusContrast) return preferred;
    const THsl start = ToHsl(preferred);
    // Walked rather than halved: against several colours the weakest ratio can rise and fall along
    // the way. At the same step the darker colour is tried first.
    for (int step = 1; step <= LightnessSteps; ++step) {
        for (const double target : {0.0, 1.0}) {
            THsl hsl = start;
            hsl.Lightness += (target - start.Lightness) * step / LightnessSteps;
            const TColour colour = FromHsl(hsl);
            if (weakest(colour) >= MinimumFocusContrast) return colour;
        }
    }
    const TColour white{255, 255, 255}, black{0, 0, 0};
    return weakest(white) >= weakest(black) ? white : black;
}

bool EngravingShows(TColour highlight, TColour face, TColour text) {
    // Equal contrast counts as not showing.
    return ContrastRatio(highlight, face) < ContrastRatio(text, face);
}

TCaptionInk CaptionInk(const TCaptionColours& colours, std::optional<TColour> designed, bool enabled,
                       bool highContrast) {
    // Tested first, so the scheme's colours win over the design's, enabled or not.
    if (highContrast) return {enabled ? colours.Text : colours.GrayText, false};
    if (enabled) return {designed ? ReadableColour(*designed, colours.Face, MinimumTextContrast) : colours.Text, false};
    const TColour ink = ReadableColour(colours.Shadow, colours.Face, DrawnDisabledTextContrast);
    return {ink, EngravingShows(colours.Highlight, colours.Face, ink)};
}
