/*
 * Drives a form and message boxes from the thread under test, mostly by sending window messages
 * and reading back window text. A modal box blocks the code that opened it, so BoxShownBy first
 * arms a thread timer, whose callback ReadOpenBox runs inside the box's own message loop, copies
 * what it sees to OpenBox and posts OK. The two file-level variables carry the result and the
 * optional hook between them, so one such call can run at a time. TForegroundElsewhere uses a
 * second thread, since its window must belong to another message queue.
 */
#include "win32_test_support.h"

#include <cstdlib>

namespace {

TShownBox OpenBox;

std::function<void()> WhileBoxOpen;

void CALLBACK ReadOpenBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindWindowW(L"#32770", nullptr);
    // No box yet: the timer stays alive and looks again 50 ms later.
    if (box == nullptr) return;
    wchar_t caption[256] = {}, text[8192] = {};
    GetWindowTextW(box, caption, 256);
    GetDlgItemTextW(box, 0xFFFF, text, 8192);  // the message box's text control
    HICON icon = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // Text and icon are both static controls; only the style's type bits tell them apart.
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        }
    }
    RECT place{};
    GetWindowRect(box, &place);
    OpenBox = {caption, text, icon, place, GetWindow(box, GW_OWNER), true};
    // Stopped before the hook runs, as a hook that dispatches messages would otherwise let this
    // callback enter again.
    KillTimer(nullptr, timer);
    if (WhileBoxOpen) WhileBoxOpen();
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace

void UserLocale::Set(LCTYPE type, const wchar_t* value) {
    wchar_t saved[256] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, type, saved, 256);
    Saved.emplace_back(type, saved);
    SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value);
}

void UserLocale::SetExample() {
    Set(LOCALE_SDECIMAL, L",");
    Set(LOCALE_STHOUSAND, L" ");
    Set(LOCALE_SCURRENCY, L"грн.");
    // Format 3 puts the symbol after the amount with a space between, so 2 is shown as "2,00
    // грн.".
    Set(LOCALE_ICURRENCY, L"3");
    Set(LOCALE_INEGCURR, L"8");
}

UserLocale::~UserLocale() {
    for (const auto& [type, value] : Saved) SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value.c_str());
    SetThreadLocale(LOCALE_USER_DEFAULT);
}

std::wstring LogText(const TForm1& form) {
    wchar_t text[4096] = {};
    GetWindowTextW(form.ControlHandle(TControl::Memo1), text, 4096);
    return text;
}

void Click(TForm1& form, TControl button) {
    const HWND handle = form.ControlHandle(button);
    // Sent, not posted, so the form has handled the click by the time this returns and the log can
    // be read at once.
    SendMessageW(form.WindowHandle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(handle), BN_CLICKED),
                 reinterpret_cast<LPARAM>(handle));
}

void Enter(TForm1& form, const wchar_t* price, const wchar_t* quantity) {
    SetWindowTextW(form.ControlHandle(TControl::LabeledEdit1), price);
    SetWindowTextW(form.ControlHandle(TControl::LabeledEdit2), quantity);
    Click(form, TControl::Button1);
}

void PressKey(TForm1& form, WPARAM key, TModifiers modifiers) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = modifiers.Shift ? 0x80 : 0;
    state[VK_CONTROL] = modifiers.Control ? 0x80 : 0;
    state[VK_MENU] = modifiers.Alt ? 0x80 : 0;
    // Key handlers that ask GetKeyState see the modifiers from this table, not from the message.
    SetKeyboardState(state);
    constexpr LPARAM AltHeld = 1 << 29;
    const MSG message = {GetFocus(), modifiers.Alt ? UINT{WM_SYSKEYDOWN} : UINT{WM_KEYDOWN}, key,
                         modifiers.Alt ? AltHeld : 0, 0, {}};
    if (!form.HandleKey(message)) {
        // This only queues the character message; a test that needs the character typed calls
        // PumpMessages afterwards.
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    state[VK_SHIFT] = state[VK_CONTROL] = state[VK_MENU] = 0;
    SetKeyboardState(state);
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

TShownBox BoxShownBy(const std::function<void()>& action, const std::function<void()>& whileOpen) {
    OpenBox = {};
    WhileBoxOpen = whileOpen;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadOpenBox);
    action();
    // Needed when no box opened, in which case Seen stays false.
    KillTimer(nullptr, timer);
    WhileBoxOpen = nullptr;
    return OpenBox;
}

void ShowActive(TForm1& form) {
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);
    SetForegroundWindow(form.WindowHandle());
    SetActiveWindow(form.WindowHandle());
}

std::wstring ProgramPath() {
    const char* path = std::getenv("SALES_EXE");
    std::wstring wide = L"Z:";
    // "/opt/sales.exe" becomes "Z:\opt\sales.exe"; with the variable unset the result is just
    // "Z:".
    for (const char* at = path != nullptr ? path : ""; *at != '\0'; ++at) wide += *at == '/' ? L'\\' : wchar_t(*at);
    return wide;
}

HWND ShownWindowOfProcess(DWORD process, const wchar_t* windowClass) {
    for (HWND window = FindWindowExW(nullptr, nullptr, windowClass, nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, windowClass, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process && IsWindowVisible(window)) return window;
    }
    return nullptr;
}

TForegroundElsewhere::TForegroundElsewhere() {
    Ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    Thread = CreateThread(nullptr, 0, Run, this, 0, &ThreadId);
    // Waits until Run has stored Other and asked for the foreground, so Window() can be used right
    // after construction.
    WaitForSingleObject(Ready, 30000);
}

TForegroundElsewhere::~TForegroundElsewhere() {
    // WM_QUIT ends the GetMessageW loop in Run. The wait that follows keeps this object in place
    // while the thread still uses it.
    PostThreadMessageW(ThreadId, WM_QUIT, 0, 0);
    WaitForSingleObject(Thread, 30000);
    CloseHandle(Thread);
    CloseHandle(Ready);
}

DWORD WINAPI TForegroundElsewhere::Run(void* self) {
    auto* elsewhere = static_cast<TForegroundElsewhere*>(self);
    elsewhere->Other = CreateWindowExW(0, L"STATIC", L"elsewhere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                                       nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(elsewhere->Other);
    SetEvent(elsewhere->Ready);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    // Done here because a window can be destroyed only by the thread that created it.
    DestroyWindow(elsewhere->Other);
    return 0;
}
