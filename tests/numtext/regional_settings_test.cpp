#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "environment_guard.h"
#include "numtext/currency_pattern.h"
#include "numtext/regional_settings.h"
#include "settings.h"

namespace {

TEST(RegionalSettings, RealLocales) {
    const struct {
        const char* Locale;
        TRegionalSettings Expected;
    } cases[] = {
        {"uk_UA.UTF-8", UkrainianSettings()},
        {"en_US.UTF-8", EnglishUsSettings()},
        {"de_DE.UTF-8", {",", ".", "€", 3, 8}},
        // Locales in 8-bit character sets: their texts arrive in UTF-8 all the same.
        {"uk_UA", {",", "\u00A0", "грн.", 3, 8}},
        {"ru_RU.CP1251", {",", "\u00A0", "руб", 3, 8}},
        {"C", {".", "", "", 0, 0}},
        // A locale that cannot be loaded takes every fall-back.
        {"xx_XX.UTF-8", {".", ",", "", 0, 0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Locale);
        ExpectSettings(RegionalSettingsOfLocale(row.Locale), row.Expected);
    }
}

TEST(RegionalSettings, ReadFromTheEnvironment) {
    const TEnvironmentGuard locale("LC_ALL", "uk_UA.UTF-8");
    ExpectSettings(UserRegionalSettings(), UkrainianSettings());
}

}  // namespace

namespace {

// Every placement a locale's LC_MONETARY can give, to Windows' patterns, worked by hand
// from Windows' pattern list (positive 0 "$1.1", 1 "1.1$", 2 "$ 1.1", 3 "1.1 $";
// negative 0 "($1.1)" ... 15 "(1.1 $)"). Unspecified values (CHAR_MAX) give 0.
TEST(CurrencyPattern, EveryLocalePlacementToWindowsPattern) {
    const int unspecified = 127;
    // [symbol before][sep_by_space]
    const int positive[2][3] = {{1, 3, 3}, {0, 2, 2}};
    // [symbol before][sep_by_space][sign_posn]
    const int negative[2][3][5] = {
        {{4, 5, 7, 6, 7}, {15, 8, 10, 13, 10}, {15, 8, 10, 13, 10}},
        {{0, 1, 3, 1, 2}, {14, 9, 11, 9, 12}, {14, 9, 11, 9, 12}},
    };
    for (int before = 0; before <= 1; ++before) {
        for (int separation = 0; separation <= 2; ++separation) {
            EXPECT_EQ(PositiveCurrencyPatternOf(before, separation), positive[before][separation])
                << "cs_precedes " << before << ", sep_by_space " << separation;
            for (int sign = 0; sign <= 4; ++sign) {
                EXPECT_EQ(NegativeCurrencyPatternOf(before, separation, sign), negative[before][separation][sign])
                    << "cs_precedes " << before << ", sep_by_space " << separation << ", sign_posn " << sign;
            }
        }
    }
    EXPECT_EQ(PositiveCurrencyPatternOf(unspecified, 0), 0);
    EXPECT_EQ(PositiveCurrencyPatternOf(0, unspecified), 0);
    EXPECT_EQ(NegativeCurrencyPatternOf(0, 0, unspecified), 0);
    EXPECT_EQ(NegativeCurrencyPatternOf(1, 3, 1), 0);
}

}  // namespace
