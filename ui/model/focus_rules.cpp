/*
 * Decides where the keyboard focus goes without keeping any state: the caller passes in the
 * recorded control and a test of what can take the focus, and acts on the answer. A native key
 * code becomes a TFocusKey in FocusKeyOf and then an effect in FocusKeyEffect; the next and
 * previous effects correspond to the two directions of NextInTabOrder. FocusOnActivation falls
 * back on that same search.
 */
#include "ui/model/focus_rules.h"

#include <algorithm>

#include "numtext/exceptions.h"
#include "ui/model/form_design.h"

bool IsButton(std::optional<TControl> control) {
    return control && ControlDesign(*control).Kind == TControlKind::Button;
}

bool TakesFocus(TControl control) { return ControlDesign(control).TabOrder.has_value(); }

std::optional<TControl> FocusOnActivation(std::optional<TControl> recorded, const TCanTakeFocus& canTakeFocus) {
    if (recorded && canTakeFocus(*recorded)) return recorded;
    return NextInTabOrder(std::nullopt, true, canTakeFocus);
}

std::optional<TControl> NextInTabOrder(std::optional<TControl> recorded, bool forward,
                                       const TCanTakeFocus& canTakeFocus) {
    const int count = static_cast<int>(Form1TabOrder.size());
    // Image1 stands for an empty record, which works only while it has no place in the tab order.
    // A recorded control outside the order is treated as no record too.
    const auto found = std::find(Form1TabOrder.begin(), Form1TabOrder.end(), recorded.value_or(TControl::Image1));
    // Starting just outside the order makes the first step land on its first or last control.
    const int from = found != Form1TabOrder.end() ? static_cast<int>(found - Form1TabOrder.begin())
                                                  : (forward ? -1 : count);
    // Running up to count steps brings the search back to the recorded control last, so it is
    // returned when no other can take the focus.
    for (int step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, hence the second addition: one
        // step back from 0 among 4 controls gives (-1 + 4) % 4 = 3.
        const int index = ((from + (forward ? step : -step)) % count + count) % count;
        const TControl candidate = Form1TabOrder[static_cast<std::size_t>(index)];
        if (canTakeFocus(candidate)) return candidate;
    }
    return std::nullopt;
}

TFocusKey FocusKeyOf(int code, std::span<const TFocusKeyCode> codes) {
    const auto found = std::find_if(codes.begin(), codes.end(), [code](const TFocusKeyCode& row) { return row.Code == code; });
    return found != codes.end() ? found->Key : TFocusKey::Other;
}

TKeyEffect FocusKeyEffect(TFocusKey key, TKeyModifiers modifiers, bool onButton) {
    if (modifiers.Control || modifiers.Alt) return TKeyEffect::None;
    if (key == TFocusKey::Tab) return modifiers.Shift ? TKeyEffect::PreviousControl : TKeyEffect::NextControl;
    // Tab has to be settled before this line, or Shift+Tab would be refused and Tab would work on
    // buttons only.
    if (modifiers.Shift || !onButton) return TKeyEffect::None;
    switch (key) {
    case TFocusKey::Enter: return TKeyEffect::PressButton;
    case TFocusKey::Right:
    case TFocusKey::Down: return TKeyEffect::NextControl;
    case TFocusKey::Left:
    case TFocusKey::Up: return TKeyEffect::PreviousControl;
    default: return TKeyEffect::None;
    }
}

std::optional<TControl> FocusMoveTarget(TControl target, std::optional<TControl> recorded,
                                        const TCanTakeFocus& canTakeFocus) {
    // Compared before the test below, so a recorded control that can no longer take the focus
    // gives none instead of an exception.
    if (recorded == target) return std::nullopt;
    if (!canTakeFocus(target)) throw EInvalidOperation(CannotFocusMessage);
    return target;
}

std::optional<TControl> RecordAfterDisabling(TControl disabled, std::optional<TControl> recorded) {
    return recorded == disabled ? std::nullopt : recorded;
}

bool CanTakeFocusNow(TControl control, bool shown, bool enabled) { return TakesFocus(control) && shown && enabled; }

bool EntrySelectsAll(TFocusEntry entry) { return entry == TFocusEntry::Keyboard || entry == TFocusEntry::Program; }
