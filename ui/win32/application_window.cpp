/*
 * Ties a window of zero size and the captioned window it owns into one program on the taskbar. The
 * main window's handle is not stored: the message handlers look it up among the top-level windows,
 * so it must have been created with this window as its owner. Minimising hides the one and
 * minimises the other; the restore command undoes both, while activation and closing are passed
 * on.
 */
#include "ui/win32/application_window.h"

#include <stdexcept>

#include "ui/win32/window_class.h"
#include "ui/win32/message_handling.h"

namespace {

const wchar_t* const ApplicationClass = L"TApplication";

// The owned main window that the entry stands for.
HWND MainWindowOf(HWND application) {
    // The walk goes from the top of the Z order and does not ask for visibility, since a restore
    // must find the main window while it is hidden.
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (GetWindow(window, GW_OWNER) == application && (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) != 0) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

TApplicationWindow::TApplicationWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Tried once per process: a later object reuses the outcome, a failure included.
    static const bool registered =
        RegisterWindowClass(ApplicationClass, Procedure, LoadIconW(instance, L"MAINICON"), nullptr);
    if (!registered) throw std::runtime_error("the application window's class could not be registered");
    Window = CreateWindowExW(0, ApplicationClass, ApplicationTitleW().c_str(),
                             WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                             GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                             nullptr, instance, nullptr);
    if (Window == nullptr) throw std::runtime_error("the application window could not be created");
}

TApplicationWindow::~TApplicationWindow() { DestroyWindow(Window); }

void TApplicationWindow::ShowMainWindow(HWND main, int request) const {
    if (request == SW_SHOWMINNOACTIVE || request == SW_MINIMIZE || request == SW_SHOWMINIMIZED) {
        // The main window is left unshown; restoring the entry shows it.
        ShowWindow(Window, SW_SHOWMINNOACTIVE);
        return;
    }
    // The window the user waits for first, painted; then its entry, whose showing
    // (a window of its own for the system to map) would otherwise come before it.
    ShowWindow(main, request == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    UpdateWindow(main);
    ShowWindow(Window, SW_SHOWNOACTIVATE);
}

LRESULT CALLBACK TApplicationWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandledMessage(window, message, wParam, [&]() -> LRESULT {
        switch (message) {
        case WM_SYSCOMMAND:
            // The system uses the low four bits of wParam itself, so they are masked off: 0xF122
            // still counts as SC_RESTORE (0xF120).
            if ((wParam & 0xFFF0) == SC_RESTORE && IsIconic(window)) {
                const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
                if (HWND main = MainWindowOf(window)) {
                    ShowWindow(main, SW_SHOW);
                    SetForegroundWindow(main);
                }
                return result;
            }
            break;
        case WM_ACTIVATE:
            // The entry itself is never seen: its activation goes on to the main window.
            if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window)) {
                if (HWND main = MainWindowOf(window); main != nullptr && IsWindowVisible(main)) SetActiveWindow(main);
            }
            return 0;
        case WM_CLOSE:
            // Posted, so this returns before the main window acts on it; DefWindowProc is skipped
            // because it would destroy the entry.
            if (HWND main = MainWindowOf(window)) PostMessageW(main, WM_CLOSE, 0, 0);
            return 0;
        default: break;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    });
}

bool MinimiseToTheApplicationWindow(HWND main) {
    const HWND application = GetWindow(main, GW_OWNER);
    if (application == nullptr) return false;
    // SW_HIDE leaves the placement alone, so a maximised window comes back maximised.
    ShowWindow(main, SW_HIDE);
    ShowWindow(application, SW_MINIMIZE);
    return true;
}
