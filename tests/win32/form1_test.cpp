// The Windows window in this test's own process under Wine, shown (a hidden window's
// controls cannot take the focus): a settings change of the user's while it runs,
// followed by the system's broadcast, changes the next log line; the lines already
// there stay.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

#include "density_truth.h"
#include "log_truth.h"
#include "numtext/regional_settings.h"
#include "ui/win32/application_window.h"
#include "ui/win32/error_box.h"
#include "ui/win32/form1.h"
#include "ui/win32/wide_text.h"
#include "win32_test_support.h"

namespace {

TEST(Form1Win32, TheNextLogLineFollowsASettingsChangeWhileTheWindowRuns) {
    UserLocale locale;
    locale.SetExample();
    TForm1 form(ReReadUserRegionalSettings());
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);

    Enter(form, L"1234,5", L"2");
    EXPECT_EQ(LogText(form), Wide(LoggedText(LoggedSale("гумка", "1 234,50 грн.", "2"), "\r\n")));

    locale.Set(LOCALE_SDECIMAL, L".");
    locale.Set(LOCALE_STHOUSAND, L",");
    locale.Set(LOCALE_SCURRENCY, L"$");
    locale.Set(LOCALE_ICURRENCY, L"0");
    SendMessageW(form.WindowHandle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));

    Enter(form, L"1234.5", L"3");
    EXPECT_EQ(LogText(form), Wide(LoggedText(LoggedSales({LoggedSale("гумка", "1 234,50 грн.", "2"),
                                                          LoggedSale("олівець", "$1,234.50", "3")}),
                                             "\r\n")));
}

// Text the user typed into the log pane without a line break is followed, on a line of
// its own, by the next logged line.
TEST(Form1Win32, ALoggedLineFollowsTypedTextOnALineOfItsOwn) {
    const TRegionalSettings settings = {",", " ", "грн.", 3, 8};
    TForm1 form(settings);
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);
    SetWindowTextW(form.ControlHandle(TControl::Memo1), L"note");
    Enter(form, L"2", L"3");
    EXPECT_EQ(LogText(form), Wide("note\r\n" + Joined(LoggedSale("гумка", "2,00 грн.", "3"), "\r\n")));
}

// A bad entry: the standard error box with the exact message and the full stop, the
// application title as caption; nothing logged, the focus back on the enter button.
TEST(Form1Win32, ABadPriceShowsTheStandardErrorBox) {
    const TRegionalSettings settings = {",", " ", "грн.", 3, 8};
    TForm1 form(settings);
    ShowActive(form);
    const TShownBox ShownBox = BoxShownBy([&] { Enter(form, L"12.5", L"1"); });
    ASSERT_TRUE(ShownBox.Seen);
    EXPECT_EQ(ShownBox.Owner, form.WindowHandle()) << "the box is not owned by the active window";
    EXPECT_EQ(ShownBox.Text, L"'12.5' is not a valid floating point value.");
    EXPECT_EQ(ShownBox.Caption, ApplicationTitleW());
    EXPECT_EQ(ApplicationTitleW(), L"form1_win32_tests");
    EXPECT_EQ(LogText(form), L"");
}

// The client area and the controls at their places at 96 dpi.
TEST(Form1Win32, ShowsTheLayoutAt96Dpi) {
    const TRegionalSettings settings = {",", " ", "грн.", 3, 8};
    TForm1 form(settings);
    const TDensityTruth& truth = DesignTruth();
    RECT client;
    GetClientRect(form.WindowHandle(), &client);
    EXPECT_EQ((TExtent{client.right - client.left, client.bottom - client.top}), truth.Client);
    for (std::size_t at = 0; at < Form1Controls.size(); ++at) {
        RECT box;
        GetWindowRect(form.ControlHandle(Form1Controls[at].Name), &box);
        MapWindowPoints(nullptr, form.WindowHandle(), reinterpret_cast<POINT*>(&box), 2);
        EXPECT_EQ((TBox{box.left, box.top, box.right - box.left, box.bottom - box.top}), truth.Boxes[at])
            << TruthBoxNames[at];
    }
}

// The application window carries the title and icon and owns the main window, which
// has no taskbar entry of its own; minimising the main window minimises the program to
// the entry, and restoring the entry brings the window back.
TEST(Form1Win32, TheApplicationWindowOwnsTheMainWindowAndItsTaskbarEntry) {
    const TRegionalSettings settings = {",", " ", "грн.", 3, 8};
    TApplicationWindow application;
    TForm1 form(settings, application.Handle());
    application.ShowMainWindow(form.WindowHandle(), SW_SHOWNORMAL);
    const HWND entry = application.Handle();
    EXPECT_EQ(GetWindow(form.WindowHandle(), GW_OWNER), entry);
    wchar_t title[64] = {};
    GetWindowTextW(entry, title, 64);
    EXPECT_EQ(std::wstring(title), ApplicationTitleW());
    EXPECT_NE(GetClassLongPtrW(entry, GCLP_HICON), 0u) << "no program icon";
    RECT place;
    GetWindowRect(entry, &place);
    EXPECT_EQ(place.right - place.left, 0);
    EXPECT_EQ(place.bottom - place.top, 0);
    EXPECT_TRUE(IsWindowVisible(entry)) << "a hidden window has no taskbar entry";
    EXPECT_EQ(GetWindowLongW(entry, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(GetWindowLongW(form.WindowHandle(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

    SendMessageW(form.WindowHandle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(IsWindowVisible(form.WindowHandle()));
    EXPECT_TRUE(IsIconic(entry));
    SendMessageW(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(IsWindowVisible(form.WindowHandle()));
    EXPECT_FALSE(IsIconic(entry));
    EXPECT_FALSE(IsIconic(form.WindowHandle()));
}

// Restoring the entry brings the main window back active, in the foreground, with the
// focus where it was; activating the entry (by the taskbar, or Alt+Tab) activates it.
TEST(Form1Win32, TheEntryRestoresAndActivatesTheMainWindowWithItsFocus) {
    const TRegionalSettings settings = {",", " ", "грн.", 3, 8};
    TApplicationWindow application;
    TForm1 form(settings, application.Handle());
    application.ShowMainWindow(form.WindowHandle(), SW_SHOWNORMAL);
    SetForegroundWindow(form.WindowHandle());
    PressKey(form, VK_TAB);
    ASSERT_EQ(GetFocus(), form.ControlHandle(TControl::LabeledEdit2));
    const HWND entry = application.Handle();

    SendMessageW(form.WindowHandle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    {
        // The taskbar restores the entry while another program is in the foreground.
        const TForegroundElsewhere elsewhere;
        ASSERT_EQ(GetForegroundWindow(), elsewhere.Window());
        SendMessageW(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_EQ(GetForegroundWindow(), form.WindowHandle());
        EXPECT_EQ(GetActiveWindow(), form.WindowHandle());
        EXPECT_EQ(GetFocus(), form.ControlHandle(TControl::LabeledEdit2));
    }

    const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                                       nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(other);
    ASSERT_EQ(GetActiveWindow(), other);
    SetActiveWindow(entry);
    EXPECT_EQ(GetActiveWindow(), form.WindowHandle());
    EXPECT_EQ(GetFocus(), form.ControlHandle(TControl::LabeledEdit2));
    DestroyWindow(other);
}

// The entry's "Close window" (WM_CLOSE) and its system menu's Close (SC_CLOSE) end
// the program, with exit code 0.
TEST(Form1Win32, ClosingTheEntryEndsTheProgramWithExitCodeZero) {
    for (const auto& [request, wParam] : {std::pair{UINT{WM_CLOSE}, WPARAM{0}}, {UINT{WM_SYSCOMMAND}, WPARAM{SC_CLOSE}}}) {
        std::wstring command = L"\"" + ProgramPath() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process))
            << "sales.exe did not start";
        HWND entry = nullptr;
        for (int tries = 0; tries < 1200 && entry == nullptr; ++tries) {
            entry = ShownWindowOfProcess(process.dwProcessId, L"TApplication");
            if (entry == nullptr) Sleep(50);
        }
        ASSERT_NE(entry, nullptr) << "no application window";
        PostMessageW(entry, request, wParam, 0);
        const bool ended = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process.hProcess, &code);
        if (!ended) TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        EXPECT_TRUE(ended) << "message " << request << " did not end the program";
        EXPECT_EQ(code, 0u);
    }
}

}  // namespace
