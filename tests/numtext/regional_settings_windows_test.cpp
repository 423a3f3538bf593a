// The settings read from the Windows locale functions: named locales, and the
// user's own settings as the control panel would set them.
#include <gtest/gtest.h>
#include <string>
#include <windows.h>

#include "numtext/regional_settings.h"
#include "settings.h"

namespace {

TEST(WindowsRegionalSettings, NamedLocales) {
    const struct {
        const char* Locale;
        TRegionalSettings Expected;
    } cases[] = {
        // The hryvnia sign U+20B4, which the ANSI code page 1251 cannot hold: read wide.
        {"uk-UA", {",", "\u00A0", "\u20B4", 3, 8}},
        {"en-US", {".", ",", "$", 0, 0}},
        {"de-DE", {",", ".", "\u20AC", 3, 8}},
        // A name Windows does not know takes every fall-back.
        {"xx-XX", {".", ",", "", 0, 0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Locale);
        ExpectSettings(RegionalSettingsOfLocale(row.Locale), row.Expected);
    }
}

// The user's settings in this test's own Wine prefix, set and put back.
class UserLocaleSettings : public ::testing::Test {
protected:
    void Set(LCTYPE type, const wchar_t* value) {
        wchar_t saved[256] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, type, saved, 256);
        Saved.emplace_back(type, saved);
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value)) << type;
    }
    void TearDown() override {
        for (const auto& [type, value] : Saved) SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value.c_str());
        SetThreadLocale(LOCALE_USER_DEFAULT);
    }

private:
    std::vector<std::pair<LCTYPE, std::wstring>> Saved;
};

// The settings of the example user: ',' and a blank as marks, "грн." after a blank.
TEST_F(UserLocaleSettings, AreReadAfterTheThreadLocaleIsSetToTheUsersDefault) {
    Set(LOCALE_SDECIMAL, L",");
    Set(LOCALE_STHOUSAND, L" ");
    Set(LOCALE_SCURRENCY, L"\u0433\u0440\u043D.");
    Set(LOCALE_ICURRENCY, L"3");
    Set(LOCALE_INEGCURR, L"8");
    ExpectSettings(ReReadUserRegionalSettings(), {",", " ", "грн.", 3, 8});
}

// (Windows itself refuses a currency symbol longer than 13 characters.)
TEST_F(UserLocaleSettings, ValuesThatDoNotFitTakeTheirFallBacks) {
    Set(LOCALE_SDECIMAL, L",,");
    Set(LOCALE_STHOUSAND, L"");
    Set(LOCALE_ICURRENCY, L"x");
    Set(LOCALE_INEGCURR, L"260");
    const TRegionalSettings settings = ReReadUserRegionalSettings();
    EXPECT_EQ(settings.DecimalMark, ".");
    EXPECT_EQ(settings.GroupMark, "");
    EXPECT_EQ(settings.PositiveCurrencyPattern, 0);
    EXPECT_EQ(settings.NegativeCurrencyPattern, 260 & 0xFF);
}

}  // namespace
