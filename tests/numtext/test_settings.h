// Regional settings the number-text tests are written against.
#pragma once

#include "numtext/regional_settings.h"

// Ukrainian conventions with a plain space as group mark.
inline TRegionalSettings UkrainianSettings() { return {",", " ", "грн.", 3, 8}; }

inline TRegionalSettings PointSettings() { return {".", ",", "$", 0, 1}; }

inline TRegionalSettings WithNegativePattern(TRegionalSettings settings, std::uint8_t pattern) {
    settings.NegativeCurrencyPattern = pattern;
    return settings;
}

inline TRegionalSettings WithPositivePattern(TRegionalSettings settings, std::uint8_t pattern) {
    settings.PositiveCurrencyPattern = pattern;
    return settings;
}
