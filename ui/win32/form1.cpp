#include "ui/win32/form1.h"

#include <array>
#include <stdexcept>

#include "ui/model/density.h"
#include "ui/model/focus_rules.h"
#include "ui/model/log_insertion.h"
#include "ui/win32/application_window.h"
#include "ui/win32/button.h"
#include "ui/win32/fonts.h"
#include "ui/win32/label.h"
#include "ui/win32/message_handling.h"
#include "ui/win32/monitor_density.h"
#include "ui/win32/picture.h"
#include "ui/win32/window_class.h"
#include "ui/win32/wide_text.h"

namespace {

const wchar_t* const FormClass = L"TForm1";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

// A key the window handles itself goes through the form's procedure, and so
// through its one catch; the answer tells whether the key was used.
UINT FocusKeyMessage() {
    static const UINT message = RegisterWindowMessageW(L"TForm1.FocusKey");
    return message;
}

// The enter action runs inside the one catch, and its announcement after it, failed or not.
UINT EnterActionMessage() {
    static const UINT message = RegisterWindowMessageW(L"TForm1.EnterAction");
    return message;
}

constexpr std::array<TFocusKeyCode, 6> Win32FocusKeys = {{
    {VK_TAB, TFocusKey::Tab},
    {VK_RETURN, TFocusKey::Enter},
    {VK_LEFT, TFocusKey::Left},
    {VK_RIGHT, TFocusKey::Right},
    {VK_UP, TFocusKey::Up},
    {VK_DOWN, TFocusKey::Down},
}};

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

// The fonts for the density, and the layout that follows from them.
TFittedLayout TForm1::CreateFonts(int density) {
    WindowFont = CreateDesignedFont(Form1Design.WindowFont, WindowFontHeight(density));
    const TFittedLayout layout = FitToDensity(density, CellHeight(WindowFont));
    TotalFont = CreateDesignedFont(Form1Design.TotalFont, layout.TotalFontHeight);
    return layout;
}

TForm1::~TForm1() {
    if (Window != nullptr) {
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        DestroyWindow(Window);
    }
    DeleteObject(WindowFont);
    DeleteObject(TotalFont);
}

void TForm1::CreateControls(const TFittedLayout& layout) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto labelBefore = [&](const TBox& box, const std::wstring& caption, const std::wstring& accessibleName) {
        HWND label = CreateLabel(Window, box, caption, TTextAlignment::Left, false, std::nullopt, accessibleName);
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont), FALSE);
        return label;
    };
    for (std::size_t at = 0; at < Form1Controls.size(); ++at) {
        const TControlDesign& design = Form1Controls[at];
        const TBox& box = layout.Boxes[at];
        const int identifier = 100 + static_cast<int>(Index(design.Name));
        const auto edit = [&](DWORD style) {
            HWND control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", Wide(design.Text).c_str(),
                                           WS_CHILD | WS_VISIBLE | style, box.Left, box.Top, box.Width, box.Height,
                                           Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier)),
                                           instance, nullptr);
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
            return control;
        };
        HWND control = nullptr;
        switch (design.Kind) {
        case TControlKind::Picture: control = CreatePicture(Window, box, Wide(design.AccessibleName)); break;
        case TControlKind::Label: {
            control = CreateLabel(Window, box, Wide(design.Text), design.Alignment, design.WordWrap,
                                  FontDesign(design.Font).Colour, Wide(design.AccessibleName));
            if (design.Font == TFontRole::Total) MakeLabelLive(control);
            break;
        }
        case TControlKind::LabeledEdit: {
            const HWND label = labelBefore({0, 0, 0, 0}, Wide(design.LabelText), L"");
            PlaceFieldLabel(label, box);
            FieldLabels[Index(design.Name)] = label;
            control = edit(ES_AUTOHSCROLL);
            break;
        }
        case TControlKind::Button: control = CreateButton(Window, box, Wide(design.Text), identifier); break;
        case TControlKind::Memo:
            MemoLabel = labelBefore({box.Left, box.Top, 0, 0}, Wide(design.AccessibleName), L"");
            HideFromNavigation(MemoLabel);
            control = edit(ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL);
            break;
        }
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(design)), FALSE);
        Controls[Index(design.Name)] = control;
    }
    // Last, so that it names no control after it.
    Announcer = labelBefore({0, 0, 0, 0}, L"", L"");
    MakeLabelLive(Announcer);
    HideFromNavigation(Announcer);
}

HFONT TForm1::FontOf(const TControlDesign& design) const {
    return design.Font == TFontRole::Total ? TotalFont : WindowFont;
}

// A field's label takes its text's size in the window font, 3 px to the field's left, centred on it.
void TForm1::PlaceFieldLabel(HWND label, const TBox& field) {
    const SIZE size = TextExtent(WindowFont, WindowText(label));
    const TPoint place = FieldLabelPlace(field, {size.cx, size.cy});
    MoveWindow(label, place.Left, place.Top, size.cx, size.cy, TRUE);
}

// The whole layout again for a new density, with fonts made for it, by the same rule.
TFittedLayout TForm1::ApplyLayoutFor(int density) {
    const HFONT oldWindowFont = WindowFont, oldTotalFont = TotalFont;
    const TFittedLayout layout = CreateFonts(density);
    for (std::size_t at = 0; at < Form1Controls.size(); ++at) {
        const TControlDesign& design = Form1Controls[at];
        const TBox& box = layout.Boxes[at];
        const HWND control = ControlHandle(design.Name);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(design)), FALSE);
        MoveWindow(control, box.Left, box.Top, box.Width, box.Height, TRUE);
        if (design.Kind == TControlKind::LabeledEdit) {
            const HWND label = FieldLabelHandle(design.Name);
            SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont), FALSE);
            PlaceFieldLabel(label, box);
        }
        if (design.Kind == TControlKind::Memo) MoveWindow(MemoLabel, box.Left, box.Top, 0, 0, FALSE);
    }
    for (const HWND label : {MemoLabel, Announcer}) {
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont), FALSE);
    }
    DeleteObject(oldWindowFont);
    DeleteObject(oldTotalFont);
    return layout;
}

void TForm1::RepaintWhole() {
    RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT CALLBACK TForm1::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->Window = window;
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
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
            SalesLedger.Button1Click(*this);
            return 0;
        }
        break;
    }
    return DefWindowProcW(Window, message, wParam, lParam);
}

bool TForm1::HandleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || (message.hwnd != Window && !IsChild(Window, message.hwnd))) return false;
    return SendMessageW(Window, FocusKeyMessage(), message.wParam, reinterpret_cast<LPARAM>(message.hwnd)) != 0;
}

bool TForm1::HandleFocusKey(WPARAM key, HWND target) {
    const TKeyModifiers modifiers = {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
    const bool onButton = IsButton(ControlOf(target));
    switch (FocusKeyEffect(FocusKeyOf(static_cast<int>(key), Win32FocusKeys), modifiers, onButton)) {
    case TKeyEffect::PressButton: SendMessageW(target, BM_CLICK, 0, 0); return true;
    case TKeyEffect::NextControl: MoveInTabOrder(true); return true;
    case TKeyEffect::PreviousControl: MoveInTabOrder(false); return true;
    case TKeyEffect::None: return false;
    }
    return false;
}

void TForm1::MoveInTabOrder(bool forward) {
    const auto next = NextInTabOrder(ControlOf(GetFocus()), forward, [this](TControl c) { return CanTakeFocus(c); });
    if (next) FocusByKeyboard(*next);
}

// Entering a field by keyboard or by the program selects its text, so typing replaces it.
void TForm1::FocusByKeyboard(TControl control) {
    SetFocus(ControlHandle(control));
    if (ControlDesign(control).Kind == TControlKind::LabeledEdit && EntrySelectsAll(TFocusEntry::Keyboard)) {
        SendMessageW(ControlHandle(control), EM_SETSEL, 0, -1);
    }
}

std::optional<TControl> TForm1::ControlOf(HWND window) const {
    for (const TControlDesign& design : Form1Controls) {
        if (window != nullptr && ControlHandle(design.Name) == window) return design.Name;
    }
    return std::nullopt;
}

std::optional<TControl> TForm1::RecordedControl() const {
    return GetActiveWindow() == Window ? ControlOf(GetFocus()) : RecordWhileInactive;
}

bool TForm1::CanTakeFocus(TControl control) const {
    const HWND window = ControlHandle(control);
    return CanTakeFocusNow(control, IsWindowVisible(window) != FALSE, IsWindowEnabled(window) != FALSE);
}

std::string TForm1::FieldText(TControl field) const {
    return Utf8(WindowText(ControlHandle(DesignOfKind(field, TControlKind::LabeledEdit).Name)));
}

void TForm1::ClearField(TControl field) {
    const HWND edit = ControlHandle(DesignOfKind(field, TControlKind::LabeledEdit).Name);
    SetWindowTextW(edit, L"");
    SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
}

void TForm1::AppendLines(TControl pane, const std::vector<std::string>& lines) {
    const HWND memo = ControlHandle(DesignOfKind(pane, TControlKind::Memo).Name);
    const std::wstring text = WindowText(memo);
    const std::optional<char16_t> lastUnit =
        text.empty() ? std::nullopt : std::optional<char16_t>(static_cast<char16_t>(text.back()));
    const std::wstring inserted = Wide(LogInsertion(lines, LogEndAfter(lastUnit), "\r\n"));
    const auto end = static_cast<WPARAM>(text.size());
    SendMessageW(memo, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(inserted.c_str()));
    SendMessageW(memo, EM_SCROLLCARET, 0, 0);
    for (const std::string& line : lines) Announcement.Add(line);
}

void TForm1::SetCaption(TControl label, const std::string& caption) {
    SetLabelCaption(ControlHandle(DesignOfKind(label, TControlKind::Label).Name), Wide(caption));
}

// Windows would leave the focus on a disabled control; here the window takes it, so no
// control is recorded until the user or the program picks one. A field's label goes
// grey with its field.
void TForm1::DisableControl(TControl control) {
    const std::optional<TControl> recorded = RecordedControl();
    if (RecordAfterDisabling(control, recorded) != recorded) {
        SetFocus(Window);
        RecordWhileInactive = std::nullopt;
    }
    EnableWindow(ControlHandle(control), FALSE);
    if (HWND label = FieldLabelHandle(control)) EnableWindow(label, FALSE);
}

void TForm1::MoveFocus(TControl control) {
    const auto target = FocusMoveTarget(control, RecordedControl(), [this](TControl c) { return CanTakeFocus(c); });
    if (!target) return;
    RecordWhileInactive = target;
    if (GetActiveWindow() == Window) FocusByKeyboard(*target);
}

// Run by the form's procedure on the button's click notice, inside its one catch.
// Screen readers say the focus coming back to the price field, then the lines the
// entry logged: the live region's event comes last, as it interrupts what is said.
void TForm1::Button1Click() {
    Announcement.Start();
    SendMessageW(Window, EnterActionMessage(), 0, 0);
    if (!Announcement.Empty()) {
        SetLabelCaption(Announcer, Wide(Announcement.Text("\r\n")));
        AnnounceLabelCaption(Announcer);
    }
}

// The total button disables itself and the focus goes to the window; the total is
// announced after that, so that nothing cuts it off.
void TForm1::Button2Click() {
    SalesLedger.Button2Click(*this);
    AnnounceLabelCaption(ControlHandle(TControl::Label2));
}
