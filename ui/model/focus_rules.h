// Where the keyboard focus goes in the main window. The window records the
// control that has the focus; these rules take that record (none while the form
// itself holds the focus) and whether each control can take the focus (it and
// every control up to the window visible and enabled), and say where it goes.
//
//   FocusOnActivation(none, all can)                    -> LabeledEdit1
//   NextInTabOrder(Memo1, forward, all can)             -> LabeledEdit1 (wrapping)
//   NextInTabOrder(none, backward, all can)             -> Memo1
//   FocusKeyEffect(Right, {}, on a button)              -> NextControl
//   FocusKeyEffect(Enter, {}, in a field)               -> None: no default button
//   FocusMoveTarget(Button2, LabeledEdit1, Button2 cannot) -> throws EInvalidOperation
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "ledger/sales_window.h"

using TCanTakeFocus = std::function<bool(TControl)>;

// Whether the control is a push button.
bool IsButton(std::optional<TControl> control);

// Whether the control is one that ever takes the focus (it has a place in the tab order).
bool TakesFocus(TControl control);

// Whether it can take the focus now: one that ever does, shown and enabled.
bool CanTakeFocusNow(TControl control, bool shown, bool enabled);

// How a field got the focus. Entering it by the keyboard or by the program selects
// its whole text, so typing replaces it; a click places the caret instead, and
// coming back to the window or from the context menu keeps the selection it had.
//   EntrySelectsAll(TFocusEntry::Keyboard) -> true    EntrySelectsAll(TFocusEntry::ContextMenu) -> false
enum class TFocusEntry { Keyboard, Program, Mouse, WindowActivation, ContextMenu };
bool EntrySelectsAll(TFocusEntry entry);

// The control that gets the focus when the window becomes active: the recorded one
// while it can take it, otherwise the first in tab order that can; none when none can.
std::optional<TControl> FocusOnActivation(std::optional<TControl> recorded, const TCanTakeFocus& canTakeFocus);

// The next (or previous) control in tab order that can take the focus, wrapping
// around; with none recorded, the first (or last) that can.
std::optional<TControl> NextInTabOrder(std::optional<TControl> recorded, bool forward,
                                       const TCanTakeFocus& canTakeFocus);

enum class TFocusKey { Tab, Enter, Left, Right, Up, Down, Other };

// A window system's code for one of the keys above; FocusKeyOf reads a table of them,
// and any code not in it is TFocusKey::Other.
//   FocusKeyOf(VK_RETURN, {{VK_TAB, Tab}, {VK_RETURN, Enter}}) -> Enter
struct TFocusKeyCode {
    int Code;
    TFocusKey Key;
};
TFocusKey FocusKeyOf(int code, std::span<const TFocusKeyCode> codes);

struct TKeyModifiers {
    bool Shift = false;
    bool Control = false;
    bool Alt = false;
};

enum class TKeyEffect { None, NextControl, PreviousControl, PressButton };

// What a key does to the focus, or to the focused button: Tab and Shift+Tab move
// by the tab order (not with Ctrl or Alt); on a button, plain Enter presses it and
// plain arrows move (Right and Down forward); elsewhere Enter presses nothing.
TKeyEffect FocusKeyEffect(TFocusKey key, TKeyModifiers modifiers, bool onButton);

// Moving the focus to a control: none when it is the recorded one already
// (nothing happens); EInvalidOperation "Cannot focus a disabled or invisible
// window" when it cannot take the focus (nothing changes); otherwise the control,
// to be recorded and, while the window is active, focused at once.
std::optional<TControl> FocusMoveTarget(TControl target, std::optional<TControl> recorded,
                                        const TCanTakeFocus& canTakeFocus);

// The record after a control is disabled: disabling the recorded control clears
// the record and the form itself takes the focus.
std::optional<TControl> RecordAfterDisabling(TControl disabled, std::optional<TControl> recorded);
