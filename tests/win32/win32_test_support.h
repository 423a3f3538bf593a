// What the Win32 window tests share: the user's locale changed for one test and
// put back, typing a sale, keys as the message loop hands them to the window, and
// the standard error box read while it is open.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

#include "ui/win32/form1.h"

class UserLocale {
public:
    void Set(LCTYPE type, const wchar_t* value);
    // The example user's: ',' and a blank as marks, "грн." after the amount.
    void SetExample();
    ~UserLocale();

private:
    std::vector<std::pair<LCTYPE, std::wstring>> Saved;
};

std::wstring LogText(const TForm1& form);

// A button's click notice to the form (WM_COMMAND, BN_CLICKED), as the button sends it.
void Click(TForm1& form, TControl button);

// The price and quantity typed into the fields, then "Ввести!" clicked.
void Enter(TForm1& form, const wchar_t* price, const wchar_t* quantity);

struct TModifiers {
    bool Shift = false, Control = false, Alt = false;
};

// A key pressed where the focus is, with the modifiers held, as the message loop would
// hand it over: to the window's keys first, then to the control. With Alt held the
// system sends it as WM_SYSKEYDOWN.
void PressKey(TForm1& form, WPARAM key, TModifiers modifiers = {});

// Dispatches every message waiting in this thread's queue (the characters a key made).
void PumpMessages();

// The box that opens while the action runs: its caption, text and icon, read while
// it is open (whileOpen called then), then closed by OK.
struct TShownBox {
    std::wstring Caption;
    std::wstring Text;
    HICON Icon = nullptr;
    RECT Place{};  // on the screen
    HWND Owner = nullptr;
    bool Seen = false;
};
TShownBox BoxShownBy(const std::function<void()>& action, const std::function<void()>& whileOpen = {});

// SALES_EXE, the program's path on this machine, as Wine sees it on drive Z:.
std::wstring ProgramPath();

// A visible top-level window of the process, of the class; none yet.
HWND ShownWindowOfProcess(DWORD process, const wchar_t* windowClass);

// Another program's window in the foreground, as the taskbar or another program
// leaves it: a window of a thread of its own, which ends with this.
class TForegroundElsewhere {
public:
    TForegroundElsewhere();
    ~TForegroundElsewhere();
    HWND Window() const { return Other; }

private:
    HANDLE Thread = nullptr;
    HANDLE Ready = nullptr;
    DWORD ThreadId = 0;
    HWND Other = nullptr;
    static DWORD WINAPI Run(void* self);
};

// Shown and active, as the user has it.
void ShowActive(TForm1& form);
