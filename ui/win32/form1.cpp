// The form's window: its class, its making and its messages, each handled inside
// the one catch.
#include "ui/win32/form1.h"

#include <stdexcept>

#include "ui/model/density.h"
#include "ui/model/focus_rules.h"
#include "ui/win32/application_window.h"
#include "ui/win32/fonts.h"
#include "ui/win32/form1_messages.h"
#include "ui/win32/message_handling.h"
#include "ui/win32/monitor_density.h"
#include "ui/win32/picture.h"
#include "ui/win32/window_class.h"
#include "ui/win32/wide_text.h"

namespace {

const wchar_t* const FormClass = L"TForm1";
// Used both to create the window and in each frame calculation; if the two differed, the client
// area would miss its intended size. WS_CLIPCHILDREN keeps the background fill off the controls.
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

UINT TaskbarCreatedMessage() {
    // The shell broadcasts this message when it creates the taskbar, for instance after Explorer
    // restarts. The registered name yields the same number in every program of the session.
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

}  // namespace

TForm1::TForm1(const TRegionalSettings& settings, HWND owner) : Settings(settings), SalesLedger(Settings) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    static const bool registered =
        RegisterWindowClass(FormClass, Procedure, LoadIconW(instance, L"MAINICON"),
                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)) &&
        RegisterPictureClass();
    if (!registered) throw std::runtime_error("the window classes could not be registered");

    // The window font follows the screen's density, then the layout the font's "0".
    HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const TFittedLayout layout = CreateFonts(density);

    const SIZE frame = FrameSizeForClient(layout.Client, FormStyle, density);
    Window = CreateWindowExW(0, FormClass, Wide(Form1Design.Caption).c_str(), FormStyle, CW_USEDEFAULT,
                             CW_USEDEFAULT, frame.cx, frame.cy, owner, nullptr, instance, this);
    if (Window == nullptr) throw std::runtime_error("the main window could not be created");
    CreateControls(layout);
    // Made on a monitor of another density than the system's: fitted to that one.
    if (const auto actual = WindowDensity(Window); actual && *actual != density) {
        const TFittedLayout fitted = ApplyLayoutFor(*actual);
        const SIZE size = FrameSizeForClient(fitted.Client, FormStyle, *actual);
        SetWindowPos(Window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

TForm1::~TForm1() {
    if (Window != nullptr) {
        // Cleared first, so that messages sent during DestroyWindow go to the default procedure
        // and not to a form being destroyed. The WM_DESTROY case, and with it the quit message, is
        // then not run from here.
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        DestroyWindow(Window);
    }
    // After the window, because its controls use these fonts until they are gone.
    DeleteObject(WindowFont);
    DeleteObject(TotalFont);
}

LRESULT CALLBACK TForm1::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // WM_NCCREATE brings the form passed to CreateWindowExW. Window is set here too, because
        // HandleMessage uses it before the constructor gets the handle back.
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->Window = window;
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE, or after the destructor has cleared the pointer, get
    // the default treatment.
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return HandledMessage(window, message, wParam, [&] { return form->HandleMessage(message, wParam, lParam); });
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            const auto clicked = ControlOf(reinterpret_cast<HWND>(lParam));
            if (clicked == TControl::Button1) Button1Click();
            if (clicked == TControl::Button2) Button2Click();
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            RecordWhileInactive = ControlOf(GetFocus());
        } else {
            RecordWhileInactive = FocusOnActivation(RecordWhileInactive, [this](TControl c) { return CanTakeFocus(c); });
            if (RecordWhileInactive) FocusByKeyboard(*RecordWhileInactive);
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE && MinimiseToTheApplicationWindow(Window)) return 0;
        break;
    case WM_GETDPISCALEDSIZE: {
        // The frame for the client the rule gives at the new density, which Windows
        // then suggests with WM_DPICHANGED.
        const int density = static_cast<int>(wParam);
        const HFONT probe = CreateDesignedFont(Form1Design.WindowFont, WindowFontHeight(density));
        const TFittedLayout layout = FitToDensity(density, CellHeight(probe));
        DeleteObject(probe);
        *reinterpret_cast<SIZE*>(lParam) = FrameSizeForClient(layout.Client, FormStyle, density);
        return TRUE;
    }
    case WM_DPICHANGED: {
        ApplyLayoutFor(HIWORD(wParam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(Window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        // Moving and resizing repaints only what was uncovered: the old density's
        // picture and captions would stay under the new ones.
        RepaintWhole();
        return 0;
    }
    case WM_SETTINGCHANGE:
        // For the user's default locale, whatever the thread's was set to meanwhile.
        Settings = ReReadUserRegionalSettings();
        // High contrast turned on or off among the settings: the captions take the scheme's colours or the design's.
        RepaintWhole();
        break;
    case WM_SYSCOLORCHANGE:
        // The controls of the common controls library are told as the documentation asks.
        for (HWND child = GetWindow(Window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            SendMessageW(child, WM_SYSCOLORCHANGE, wParam, lParam);
        }
        RepaintWhole();
        break;
    case WM_THEMECHANGED:
        RepaintWhole();
        break;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam != 0) PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        DestroyWindow(Window);
        return 0;
    case WM_DESTROY:
        Window = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        if (message == TaskbarCreatedMessage()) Settings = ReReadUserRegionalSettings();
        if (message == FocusKeyMessage()) return HandleFocusKey(wParam, reinterpret_cast<HWND>(lParam)) ? 1 : 0;
        if (message == EnterActionMessage()) {
            const TAnnouncedOnFailure announced([this] { AnnounceEntry(); });
            SalesLedger.Button1Click(*this);
            return 0;
        }
        break;
    }
    return DefWindowProcW(Window, message, wParam, lParam);
}
