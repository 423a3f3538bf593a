// Where the focus goes: a table of (what is recorded, which controls can take the
// focus, what happens) and where the focus ends.
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "numtext/exceptions.h"
#include "ui/model/focus_rules.h"

namespace {

using enum TControl;
using TControls = std::set<TControl>;

// The five controls that can hold the focus. A std::set iterates in the order of the TControl
// values, not in the order written here, so the tab order comes from NextInTabOrder and not from
// this set.
const TControls AllTakeFocus = {LabeledEdit1, LabeledEdit2, Button1, Button2, Memo1};
// Both fields and Button1 are out, so a search that wraps past Memo1 has three controls to skip
// before it finds Button2.
const TControls AfterTheFourthGood = {Button2, Memo1};
const TControls AfterTheTotal = {Memo1};

// The set is captured by value, so the predicate owns its copy and stays usable after the argument
// is gone, as with the temporary in CanTake({}).
TCanTakeFocus CanTake(const TControls& able) {
    return [able](TControl control) { return able.count(control) != 0; };
}

// For Recorded, nullopt means that no control is recorded as having the focus; for Expected, that
// no control may receive it. Forward matters to the tab table alone: the activation table fills it
// with true and never reads it.
struct TFocusCase {
    const char* Name;
    std::optional<TControl> Recorded;
    TControls CanTakeFocus;
    bool Forward;
    std::optional<TControl> Expected;
};

// The search starts beside the recorded control and wraps once. From Memo1 with {Button2, Memo1}
// able, it passes LabeledEdit1, LabeledEdit2 and Button1 and stops at Button2. The recorded
// control must itself be tried last, or Memo1 as the one able control would give nullopt instead
// of Memo1.
TEST(FocusRules, TabAndShiftTabFollowTheTabOrderAndWrap) {
    const std::vector<TFocusCase> cases = {
        {"Tab from the price field", LabeledEdit1, AllTakeFocus, true, LabeledEdit2},
        {"Tab from the log pane wraps", Memo1, AllTakeFocus, true, LabeledEdit1},
        {"Shift+Tab from the price field wraps", LabeledEdit1, AllTakeFocus, false, Memo1},
        {"Shift+Tab from the enter button", Button1, AllTakeFocus, false, LabeledEdit2},
        {"Tab with none recorded goes to the first", std::nullopt, AllTakeFocus, true, LabeledEdit1},
        {"Shift+Tab with none recorded goes to the last", std::nullopt, AllTakeFocus, false, Memo1},
        {"disabled controls are skipped", Memo1, AfterTheFourthGood, true, Button2},
        {"after the total the next Tab finds the log pane", std::nullopt, AfterTheTotal, true, Memo1},
        {"the only control left keeps it", Memo1, AfterTheTotal, true, Memo1},
        {"none can take it", Memo1, {}, true, std::nullopt},
    };
    for (const TFocusCase& row : cases) {
        EXPECT_EQ(NextInTabOrder(row.Recorded, row.Forward, CanTake(row.CanTakeFocus)), row.Expected) << row.Name;
    }
}

// A recorded control is kept while it can take the focus. Otherwise the record is dropped: Button1
// with {Button2, Memo1} able gives Button2.
TEST(FocusRules, ActivationGivesTheFocusToTheRecordedControlOrTheFirstThatCanTakeIt) {
    const std::vector<TFocusCase> cases = {
        {"at start-up, the price field", std::nullopt, AllTakeFocus, true, LabeledEdit1},
        {"coming back keeps the recorded control", Button1, AllTakeFocus, true, Button1},
        {"after the fourth good and the total, the log pane", std::nullopt, AfterTheTotal, true, Memo1},
        {"a recorded control that can no longer take it", Button1, AfterTheFourthGood, true, Button2},
        {"none can take it", std::nullopt, {}, true, std::nullopt},
    };
    for (const TFocusCase& row : cases) {
        EXPECT_EQ(FocusOnActivation(row.Recorded, CanTake(row.CanTakeFocus)), row.Expected) << row.Name;
    }
}

// FocusMoveTarget answers with the control to move to, with nullopt when there is nothing to do,
// and with an exception when the wanted control cannot take the focus.
TEST(FocusRules, MovingTheFocus) {
    EXPECT_EQ(FocusMoveTarget(LabeledEdit1, Button1, CanTake(AllTakeFocus)), LabeledEdit1);
    EXPECT_EQ(FocusMoveTarget(Button2, std::nullopt, CanTake(AfterTheFourthGood)), Button2);
    // The recorded control: nothing happens, even where it could no longer take the focus.
    EXPECT_EQ(FocusMoveTarget(Button2, Button2, CanTake(AllTakeFocus)), std::nullopt);
    // This fixes the order of the checks: the comparison with the record comes before the question
    // whether the control is able. The other way round, the empty set would raise the exception
    // here.
    EXPECT_EQ(FocusMoveTarget(Button2, Button2, CanTake({})), std::nullopt);
    // Written out rather than as EXPECT_THROW because the message is checked as well as the type.
    // Another exception type would pass this handler and fail the test in the framework.
    try {
        (void)FocusMoveTarget(Button2, std::nullopt, CanTake(AfterTheTotal));
        ADD_FAILURE() << "a disabled control took the focus";
    } catch (const EInvalidOperation& error) {
        EXPECT_EQ(error.message(), "Cannot focus a disabled or invisible window");
    }
}

// The first argument is the control being disabled, the second the current record. The record is
// cleared when the two are equal; disabling LabeledEdit1 leaves Button1 recorded.
TEST(FocusRules, DisablingTheRecordedControlClearsTheRecord) {
    EXPECT_EQ(RecordAfterDisabling(Button1, Button1), std::nullopt);
    EXPECT_EQ(RecordAfterDisabling(LabeledEdit1, Button1), Button1);
    EXPECT_EQ(RecordAfterDisabling(Label1, std::nullopt), std::nullopt);
}

TEST(FocusRules, OnlyTheControlsInTabOrderTakeTheFocus) {
    for (const TControl control : {Image1, Label1, Label2}) EXPECT_FALSE(TakesFocus(control));
    for (const TControl control : AllTakeFocus) EXPECT_TRUE(TakesFocus(control));
    EXPECT_TRUE(IsButton(Button1));
    EXPECT_TRUE(IsButton(Button2));
    EXPECT_FALSE(IsButton(LabeledEdit1));
    // IsButton accepts the optional record directly, so a missing record must answer false and not
    // be dereferenced.
    EXPECT_FALSE(IsButton(std::nullopt));
}

// OnButton says whether the focus is on a button. Enter and the arrows act there alone, while Tab
// acts in a field too.
struct TKeyCase {
    const char* Name;
    TFocusKey Key;
    TKeyModifiers Modifiers;
    bool OnButton;
    TKeyEffect Effect;
};

TEST(FocusRules, WhatEachKeyDoes) {
    // The modifiers are set by position as Shift, Ctrl, Alt, so reordering the members of
    // TKeyModifiers would silently change what these rows test. Shift turns Tab round but cancels
    // an arrow: Shift+Up on a button does nothing.
    const TKeyModifiers plain{}, shift{true, false, false}, control{false, true, false}, alt{false, false, true};
    const std::vector<TKeyCase> cases = {
        {"Tab", TFocusKey::Tab, plain, false, TKeyEffect::NextControl},
        {"Shift+Tab", TFocusKey::Tab, shift, true, TKeyEffect::PreviousControl},
        {"Ctrl+Tab", TFocusKey::Tab, control, false, TKeyEffect::None},
        {"Alt+Tab", TFocusKey::Tab, alt, true, TKeyEffect::None},
        {"Enter on a button", TFocusKey::Enter, plain, true, TKeyEffect::PressButton},
        {"Enter in a field", TFocusKey::Enter, plain, false, TKeyEffect::None},
        {"Right on a button", TFocusKey::Right, plain, true, TKeyEffect::NextControl},
        {"Down on a button", TFocusKey::Down, plain, true, TKeyEffect::NextControl},
        {"Left on a button", TFocusKey::Left, plain, true, TKeyEffect::PreviousControl},
        {"Up on a button", TFocusKey::Up, plain, true, TKeyEffect::PreviousControl},
        {"Right in a field moves the caret", TFocusKey::Right, plain, false, TKeyEffect::None},
        {"Alt+Right on a button", TFocusKey::Right, alt, true, TKeyEffect::None},
        {"Shift+Up on a button", TFocusKey::Up, shift, true, TKeyEffect::None},
        {"another key", TFocusKey::Other, plain, true, TKeyEffect::None},
    };
    for (const TKeyCase& row : cases) {
        EXPECT_EQ(FocusKeyEffect(row.Key, row.Modifiers, row.OnButton), row.Effect) << row.Name;
    }
}

}  // namespace
