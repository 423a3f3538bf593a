#include "ui/model/readable_colour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

double Linear(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(TColour colour) {
    return 0.2126 * Linear(colour.Red) + 0.7152 * Linear(colour.Green) + 0.0722 * Linear(colour.Blue);
}

struct THsl {
    double Hue, Saturation, Lightness;  // hue in sixths of a turn, 0 to 6
};

THsl ToHsl(TColour colour) {
    const double r = colour.Red / 255.0, g = colour.Green / 255.0, b = colour.Blue / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double chroma = high - low;
    if (chroma == 0) return {0, 0, lightness};
    const double saturation = chroma / (1 - std::abs(2 * lightness - 1));
    double hue = 0;
    if (high == r) {
        hue = std::fmod((g - b) / chroma + 6, 6);
    } else if (high == g) {
        hue = (b - r) / chroma + 2;
    } else {
        hue = (r - g) / chroma + 4;
    }
    return {hue, saturation, lightness};
}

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

TFound Toward(const THsl& start, double targetLightness, TColour background, double minimumRatio) {
    TColour colour{};
    for (int step = 1; step <= LightnessSteps; ++step) {
        THsl moved = start;
        moved.Lightness += (targetLightness - start.Lightness) * step / LightnessSteps;
        colour = FromHsl(moved);
        if (ContrastRatio(colour, background) >= minimumRatio) {
            return {colour, static_cast<int>(std::lround(std::abs(moved.Lightness - start.Lightness) * LightnessSteps))};
        }
    }
    return {colour, -1};
}

}  // namespace

double ContrastRatio(TColour first, TColour second) {
    const double a = Luminance(first), b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TColour ReadableColour(TColour preferred, TColour background, double minimumRatio) {
    if (ContrastRatio(preferred, background) >= minimumRatio) return preferred;
    const THsl hsl = ToHsl(preferred);
    const TFound lighter = Toward(hsl, 1, background, minimumRatio);
    const TFound darker = Toward(hsl, 0, background, minimumRatio);
    if (lighter.Steps >= 0 && (darker.Steps < 0 || lighter.Steps <= darker.Steps)) return lighter.Colour;
    if (darker.Steps >= 0) return darker.Colour;
    const TColour white{255, 255, 255}, black{0, 0, 0};
    return ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
}

bool EngravingShows(TColour highlight, TColour face, TColour text) {
    return ContrastRatio(highlight, face) < ContrastRatio(text, face);
}
