// The Win32 window's behaviour through the real window under Wine: the field labels,
// the keys, where the focus goes, the error box, the settings read again, and a
// failure of any message's handling.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <windows.h>

#include "log_truth.h"
#include "numtext/exceptions.h"
#include "numtext/regional_settings.h"
#include "ui/win32/form1.h"
#include "ui/win32/wide_text.h"
#include "win32_test_support.h"

namespace {

const TRegionalSettings Example = {",", " ", "грн.", 3, 8};

RECT PlaceInForm(const TForm1& form, HWND control) {
    RECT box;
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, form.WindowHandle(), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

void EnterFourGoods(TForm1& form) {
    for (const auto& [price, quantity] : {std::pair{L"12,5", L"2"}, {L"3", L"10"}, {L"7,25", L"4"}, {L"1500", L"1"}}) {
        Enter(form, price, quantity);
    }
}

TEST(Form1Win32Behaviour, EachFieldLabelStandsThreePixelsLeftOfItsFieldCentredAndGoesGreyWithIt) {
    TForm1 form(Example);
    ShowActive(form);
    for (const TControl field : {TControl::LabeledEdit1, TControl::LabeledEdit2}) {
        const RECT fieldBox = PlaceInForm(form, form.ControlHandle(field));
        const RECT labelBox = PlaceInForm(form, form.FieldLabelHandle(field));
        const LONG labelHeight = labelBox.bottom - labelBox.top, fieldHeight = fieldBox.bottom - fieldBox.top;
        EXPECT_EQ(labelBox.right, fieldBox.left - 3);
        EXPECT_EQ(labelBox.top, fieldBox.top + (fieldHeight - labelHeight) / 2);
        EXPECT_EQ(labelHeight, 13);
        // In the window's face the labels are as the design has them, clear of the picture.
        const RECT picture = PlaceInForm(form, form.ControlHandle(TControl::Image1));
        EXPECT_GT(labelBox.left, picture.right);
        EXPECT_TRUE(IsWindowEnabled(form.FieldLabelHandle(field)));
    }
    const RECT price = PlaceInForm(form, form.FieldLabelHandle(TControl::LabeledEdit1));
    EXPECT_EQ(price.left, 117);
    EXPECT_EQ(price.top, 49);
    EXPECT_EQ(price.right - price.left, 67);
    const RECT quantity = PlaceInForm(form, form.FieldLabelHandle(TControl::LabeledEdit2));
    EXPECT_EQ(quantity.top, 76);
    EXPECT_EQ(quantity.right - quantity.left, 50);
    EnterFourGoods(form);
    for (const TControl field : {TControl::LabeledEdit1, TControl::LabeledEdit2}) {
        EXPECT_FALSE(IsWindowEnabled(form.ControlHandle(field)));
        EXPECT_FALSE(IsWindowEnabled(form.FieldLabelHandle(field)));
    }
    EXPECT_FALSE(IsWindowEnabled(form.ControlHandle(TControl::Label1)));
    EXPECT_EQ(GetFocus(), form.ControlHandle(TControl::Button2));
}

TEST(Form1Win32Behaviour, TabShiftTabAndTheArrowsOnButtonsFollowTheTabOrder) {
    TForm1 form(Example);
    ShowActive(form);
    ASSERT_EQ(GetFocus(), form.ControlHandle(TControl::LabeledEdit1));
    struct TStep {
        WPARAM Key;
        bool Shift;
        TControl Expected;
    };
    const TStep steps[] = {
        {VK_TAB, false, TControl::LabeledEdit2}, {VK_TAB, false, TControl::Button1},
        {VK_RIGHT, false, TControl::Button2},    {VK_LEFT, false, TControl::Button1},
        {VK_DOWN, false, TControl::Button2},     {VK_DOWN, false, TControl::Memo1},
        {VK_TAB, false, TControl::LabeledEdit1}, {VK_TAB, true, TControl::Memo1},
        {VK_TAB, true, TControl::Button2},       {VK_UP, false, TControl::Button1},
        {VK_UP, false, TControl::LabeledEdit2},  {VK_RIGHT, false, TControl::LabeledEdit2},
        {VK_UP, false, TControl::LabeledEdit2},
    };
    int index = 0;
    for (const TStep& step : steps) {
        PressKey(form, step.Key, {.Shift = step.Shift});
        EXPECT_EQ(GetFocus(), form.ControlHandle(step.Expected)) << "step " << index;
        ++index;
    }
}

// Ctrl or Alt held with Tab, an arrow or Enter is not the window's key: nothing moves
// and nothing is pressed.
TEST(Form1Win32Behaviour, CtrlAndAltCombinationsMoveAndPressNothing) {
    TForm1 form(Example);
    ShowActive(form);
    SetWindowTextW(form.ControlHandle(TControl::LabeledEdit1), L"5");
    SetWindowTextW(form.ControlHandle(TControl::LabeledEdit2), L"2");
    const TModifiers combinations[] = {
        {.Control = true}, {.Alt = true}, {.Shift = true, .Control = true}, {.Shift = true, .Alt = true}};
    for (const TControl start : {TControl::LabeledEdit1, TControl::Button1, TControl::Memo1}) {
        SetFocus(form.ControlHandle(start));
        for (const TModifiers& held : combinations) {
            for (const WPARAM key : {WPARAM{VK_TAB}, WPARAM{VK_RIGHT}, WPARAM{VK_DOWN}, WPARAM{VK_RETURN}}) {
                PressKey(form, key, held);
                EXPECT_EQ(GetFocus(), form.ControlHandle(start))
                    << "key " << key << " with shift " << held.Shift << ", ctrl " << held.Control << ", alt "
                    << held.Alt;
            }
        }
    }
    EXPECT_EQ(LogText(form), L"") << "a combination pressed the enter button";
}

// The keypad's decimal key types the regional decimal mark in either field, over the
// selection, whatever the layout makes of it (Wine's US layout: "."), as on the Qt
// window.
TEST(Form1Win32Behaviour, TheKeypadsDecimalKeyTypesTheRegionalDecimalMark) {
    TForm1 form(Example);
    ShowActive(form);
    ASSERT_EQ(Example.DecimalMark, ",");
    for (const TControl field : {TControl::LabeledEdit1, TControl::LabeledEdit2}) {
        const HWND edit = form.ControlHandle(field);
        SetFocus(edit);
        SetWindowTextW(edit, L"125");
        SendMessageW(edit, EM_SETSEL, 2, 3);
        PressKey(form, VK_DECIMAL);
        PumpMessages();
        EXPECT_EQ(WindowText(edit), L"12,") << "the keypad's decimal key";
    }
}

TEST(Form1Win32Behaviour, EnterPressesTheFocusedButtonAndNothingInAField) {
    TForm1 form(Example);
    ShowActive(form);
    SetWindowTextW(form.ControlHandle(TControl::LabeledEdit1), L"5");
    SetWindowTextW(form.ControlHandle(TControl::LabeledEdit2), L"2");
    PressKey(form, VK_RETURN);
    EXPECT_EQ(LogText(form), L"");
    PressKey(form, VK_TAB);
    PressKey(form, VK_TAB);
    ASSERT_EQ(GetFocus(), form.ControlHandle(TControl::Button1));
    PressKey(form, VK_RETURN);
    EXPECT_EQ(LogText(form), Wide(LoggedText(LoggedSale("гумка", "5,00 грн.", "2"), "\r\n")));
    EXPECT_EQ(GetFocus(), form.ControlHandle(TControl::LabeledEdit1));
}

// In the window's face a full run's lines fit the pane's width: one display line each.
TEST(Form1Win32Behaviour, TheLinesOfAFullRunDoNotWrap) {
    TForm1 form(Example);
    ShowActive(form);
    EnterFourGoods(form);
    const auto lines = SendMessageW(form.ControlHandle(TControl::Memo1), EM_GETLINECOUNT, 0, 0);
    EXPECT_EQ(lines, 13) << "twelve lines and the empty one after the last line break";
}

// After the total the pressed button is disabled: the form holds the focus, and the next
// Tab finds the only control left, the log pane.
TEST(Form1Win32Behaviour, AfterTheTotalTheFormHoldsTheFocusAndTabFindsTheLogPane) {
    TForm1 form(Example);
    ShowActive(form);
    EnterFourGoods(form);
    ASSERT_EQ(GetFocus(), form.ControlHandle(TControl::Button2));
    PressKey(form, VK_RETURN);
    EXPECT_EQ(GetFocus(), form.WindowHandle());
    PressKey(form, VK_TAB);
    EXPECT_EQ(GetFocus(), form.ControlHandle(TControl::Memo1));
}

// The total shown before the fourth good: the fourth entry cannot focus the disabled
// total button; after the box the focus goes to the first control that can take it.
TEST(Form1Win32Behaviour, TheFocusErrorAfterAnEarlyTotalEndsInTheLogPane) {
    TForm1 form(Example);
    ShowActive(form);
    Enter(form, L"1", L"1");
    Click(form, TControl::Button2);
    Enter(form, L"2", L"1");
    Enter(form, L"3", L"1");
    const TShownBox box = BoxShownBy([&] { Enter(form, L"4", L"1"); });
    ASSERT_TRUE(box.Seen);
    EXPECT_EQ(box.Text, L"Cannot focus a disabled or invisible window.");
    EXPECT_EQ(box.Icon, LoadIconW(nullptr, IDI_ERROR)) << "not the stop icon";
    ShowActive(form);
    EXPECT_EQ(GetFocus(), form.ControlHandle(TControl::Memo1));
    EXPECT_EQ(form.FieldText(TControl::LabeledEdit1), "4");
}

// A long refused text: the box shows its beginning and its end around "…", in lines the
// width of the screen, and its OK button can be reached.
TEST(Form1Win32Behaviour, ALongRefusedTextGivesABoxThatFitsTheScreen) {
    TForm1 form(Example);
    ShowActive(form);
    const std::wstring digits(30000, L'1');
    const TShownBox box = BoxShownBy([&] { Enter(form, digits.c_str(), L"1"); });
    ASSERT_TRUE(box.Seen);
    const std::wstring suffix = L"' is not a valid floating point value.";
    EXPECT_EQ(box.Text.substr(0, 62), L"'" + std::wstring(59, L'1') + L" 1");
    ASSERT_GT(box.Text.size(), suffix.size());
    EXPECT_EQ(box.Text.substr(box.Text.size() - suffix.size()), suffix);
    EXPECT_NE(box.Text.find(L"…"), std::wstring::npos);
    EXPECT_EQ(std::count(box.Text.begin(), box.Text.end(), L'1'), 999 + 961);
    EXPECT_GE(box.Place.left, 0);
    EXPECT_GE(box.Place.top, 0);
    EXPECT_LE(box.Place.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(box.Place.bottom, GetSystemMetrics(SM_CYSCREEN));
}

TEST(Form1Win32Behaviour, MovingTheFocusToADisabledControlFailsAndChangesNothing) {
    TForm1 form(Example);
    ShowActive(form);
    form.DisableControl(TControl::Button2);
    EXPECT_THROW(form.MoveFocus(TControl::Button2), EInvalidOperation);
    EXPECT_EQ(GetFocus(), form.ControlHandle(TControl::LabeledEdit1));
}

// The settings are read again for the user's default locale, whatever the thread's
// locale was set to meanwhile, on the broadcast and when a new taskbar appears.
TEST(Form1Win32Behaviour, TheSettingsAreReadAgainForTheUsersLocaleOnTheBroadcastAndANewTaskbar) {
    UserLocale locale;
    locale.SetExample();
    TForm1 form(ReReadUserRegionalSettings());
    ShowActive(form);

    // The thread's locale German (a point for the decimal mark), the user's "$" after the amount.
    SetThreadLocale(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT));
    locale.Set(LOCALE_SCURRENCY, L"$");
    SendMessageW(form.WindowHandle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    Enter(form, L"2,5", L"1");
    EXPECT_EQ(LogText(form), Wide(LoggedText(LoggedSale("гумка", "2,50 $", "1"), "\r\n")));

    locale.Set(LOCALE_SCURRENCY, L"₴");
    SendMessageW(form.WindowHandle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    Enter(form, L"3", L"1");
    EXPECT_EQ(LogText(form),
              Wide(LoggedText(LoggedSales({LoggedSale("гумка", "2,50 $", "1"), LoggedSale("олівець", "3,00 ₴", "1")}),
                              "\r\n")));
}

// The end of the session: the window lets it end, and the program ends with it, but
// not when the end was cancelled (WM_ENDSESSION with FALSE: another program refused).
TEST(Form1Win32Behaviour, TheProgramEndsWithTheSessionAndNotWhenItsEndIsCancelled) {
    TForm1 form(Example);
    ShowActive(form);
    const auto quitPosted = [] {
        MSG message;
        return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
    };
    EXPECT_EQ(SendMessageW(form.WindowHandle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    SendMessageW(form.WindowHandle(), WM_ENDSESSION, FALSE, 0);
    EXPECT_FALSE(quitPosted()) << "a cancelled end of the session ended the program";
    EXPECT_TRUE(IsWindow(form.WindowHandle()));
    SendMessageW(form.WindowHandle(), WM_ENDSESSION, TRUE, 0);
    EXPECT_TRUE(quitPosted()) << "the program outlived the session";
}

}  // namespace
