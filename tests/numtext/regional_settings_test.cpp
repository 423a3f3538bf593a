#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "environment_guard.h"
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

TEST(RegionalSettings, StartsAsTheCLocale) {
    ExpectSettings(DefaultRegionalSettings(), {".", "", "", 0, 0});
}

}  // namespace
