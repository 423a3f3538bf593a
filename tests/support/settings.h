// The regional settings the tests are written against, one meaning each.
#pragma once

#include <cstdint>
#include <gtest/gtest.h>

#include "numtext/regional_settings.h"

// glibc's uk_UA: ',' and the narrow no-break space U+202F as marks, "грн." after a blank.
inline TRegionalSettings UkrainianSettings() { return {",", "\u202F", "грн.", 3, 8}; }

// The same with a plain blank as group mark, as the number-text tables are written.
inline TRegionalSettings UkrainianSettingsWithBlank() { return {",", " ", "грн.", 3, 8}; }

// glibc's en_US: '.' and ',' as marks, "$" before the amount, '-' before all.
inline TRegionalSettings EnglishUsSettings() { return {".", ",", "$", 0, 1}; }

inline TRegionalSettings WithNegativePattern(TRegionalSettings settings, std::uint8_t pattern) {
    settings.NegativeCurrencyPattern = pattern;
    return settings;
}

inline TRegionalSettings WithPositivePattern(TRegionalSettings settings, std::uint8_t pattern) {
    settings.PositiveCurrencyPattern = pattern;
    return settings;
}

// Each of the five fields as expected.
inline void ExpectSettings(const TRegionalSettings& actual, const TRegionalSettings& expected) {
    EXPECT_EQ(actual.DecimalMark, expected.DecimalMark);
    EXPECT_EQ(actual.GroupMark, expected.GroupMark);
    EXPECT_EQ(actual.CurrencySymbol, expected.CurrencySymbol);
    EXPECT_EQ(actual.PositiveCurrencyPattern, expected.PositiveCurrencyPattern);
    EXPECT_EQ(actual.NegativeCurrencyPattern, expected.NegativeCurrencyPattern);
}
