// The focus: the keys the form handles itself, and where the focus goes, by the
// model's focus rules.
#include "ui/win32/form1.h"

#include <array>

#include "ui/model/focus_rules.h"
#include "ui/win32/button.h"
#include "ui/win32/form1_messages.h"
#include "ui/win32/wide_text.h"

namespace {

constexpr std::array<TFocusKeyCode, 6> Win32FocusKeys = {{
    {VK_TAB, TFocusKey::Tab},
    {VK_RETURN, TFocusKey::Enter},
    {VK_LEFT, TFocusKey::Left},
    {VK_RIGHT, TFocusKey::Right},
    {VK_UP, TFocusKey::Up},
    {VK_DOWN, TFocusKey::Down},
}};

}  // namespace

// Keys held with Alt come as WM_SYSKEYDOWN: they meet the same rule, which leaves
// them to the system.
bool TForm1::HandleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    if (message.hwnd != Window && !IsChild(Window, message.hwnd)) return false;
    return SendMessageW(Window, FocusKeyMessage(), message.wParam, reinterpret_cast<LPARAM>(message.hwnd)) != 0;
}

bool TForm1::HandleFocusKey(WPARAM key, HWND target) {
    if (TypeKeypadDecimal(key, target)) return true;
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

// VK_DECIMAL comes only with Num Lock on (off, the key is VK_DELETE). Taken at the key,
// it makes no WM_CHAR: the mark replaces the selection as typing would, undoably.
bool TForm1::TypeKeypadDecimal(WPARAM key, HWND target) {
    if (key != VK_DECIMAL || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    const std::optional<TControl> control = ControlOf(target);
    if (!control || ControlDesign(*control).Kind != TControlKind::LabeledEdit) return false;
    const std::wstring mark = Wide(Settings.DecimalMark);
    SendMessageW(target, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(mark.c_str()));
    return true;
}

// A move by the keyboard turns the keyboard cues on, as the dialog manager does:
// Windows hides a button's focus rectangle until then.
void TForm1::MoveInTabOrder(bool forward) {
    SendMessageW(Window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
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

void TForm1::MoveFocus(TControl control) {
    const auto target = FocusMoveTarget(control, RecordedControl(), [this](TControl c) { return CanTakeFocus(c); });
    if (!target) return;
    RecordWhileInactive = target;
    if (GetActiveWindow() == Window) FocusByKeyboard(*target);
}

