// The Windows window in this test's own process under Wine, shown (a hidden window's
// controls cannot take the focus): a settings change of the user's while it runs,
// followed by the system's broadcast, changes the next log line; the lines already
// there stay.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

#include "form1_win32.h"
#include "numtext/regional_settings.h"

namespace {

constexpr int PriceField = 11, QuantityField = 12, LogPane = 31;

class UserLocale {
public:
    void Set(LCTYPE type, const wchar_t* value) {
        wchar_t saved[256] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, type, saved, 256);
        Saved.emplace_back(type, saved);
        SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value);
    }
    ~UserLocale() {
        for (const auto& [type, value] : Saved) SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value.c_str());
        SetThreadLocale(LOCALE_USER_DEFAULT);
    }

private:
    std::vector<std::pair<LCTYPE, std::wstring>> Saved;
};

std::wstring LogText(HWND form) {
    wchar_t text[4096] = {};
    GetDlgItemTextW(form, LogPane, text, 4096);
    return text;
}

void Enter(TForm1& form, const wchar_t* price, const wchar_t* quantity) {
    SetDlgItemTextW(form.Handle(), PriceField, price);
    SetDlgItemTextW(form.Handle(), QuantityField, quantity);
    form.Button1Click();
}

TEST(Form1Win32, TheNextLogLineFollowsASettingsChangeWhileTheWindowRuns) {
    UserLocale locale;
    locale.Set(LOCALE_SDECIMAL, L",");
    locale.Set(LOCALE_STHOUSAND, L" ");
    locale.Set(LOCALE_SCURRENCY, L"\u0433\u0440\u043D.");
    locale.Set(LOCALE_ICURRENCY, L"3");
    locale.Set(LOCALE_INEGCURR, L"8");
    TRegionalSettings settings = ReReadUserRegionalSettings();
    TForm1 form(settings);
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    form.SettingsChanged = [&settings] { settings = ReReadUserRegionalSettings(); };

    Enter(form, L"1234,5", L"2");
    EXPECT_EQ(LogText(form.Handle()), L"Товар - гумка\r\nЦіна - 1 234,50 грн.\r\nКількість - 2\r\n");

    locale.Set(LOCALE_SDECIMAL, L".");
    locale.Set(LOCALE_STHOUSAND, L",");
    locale.Set(LOCALE_SCURRENCY, L"$");
    locale.Set(LOCALE_ICURRENCY, L"0");
    SendMessageW(form.Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(settings.DecimalMark, ".");

    Enter(form, L"1234.5", L"3");
    EXPECT_EQ(LogText(form.Handle()), L"Товар - гумка\r\nЦіна - 1 234,50 грн.\r\nКількість - 2\r\n"
                                      L"Товар - олівець\r\nЦіна - $1,234.50\r\nКількість - 3\r\n");
}

// Text the user typed into the log pane without a line break is followed, on a line of
// its own, by the next logged line.
TEST(Form1Win32, ALoggedLineFollowsTypedTextOnALineOfItsOwn) {
    const TRegionalSettings settings = {",", " ", "грн.", 3, 8};
    TForm1 form(settings);
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    SetDlgItemTextW(form.Handle(), LogPane, L"note");
    Enter(form, L"2", L"3");
    EXPECT_EQ(LogText(form.Handle()), L"note\r\nТовар - гумка\r\nЦіна - 2,00 грн.\r\nКількість - 3");
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
