// What the ledger needs from the window that carries it: a handful of
// operations on named controls. The main window implements it; tests use a
// recording fake.
//
// Contract each implementation keeps:
//   FieldText      the field's text exactly as typed, blanks included;
//   ClearField     the field's text becomes empty;
//   AppendLines    the lines go to the very end of the pane, each as a line of its
//                  own, in one edit of the pane;
//   SetCaption     replaces the label's caption;
//   DisableControl the control takes no input and no focus from now on; if it
//                  had the focus, no control has it afterwards;
//   MoveFocus      does nothing when the control already has the focus;
//                  throws EInvalidOperation "Cannot focus a disabled or
//                  invisible window" and changes nothing when the control
//                  cannot take the focus.
#pragma once

#include <string>
#include <vector>

// The window's eight controls, in the order the window declares them.
enum class TControl { Image1, Label1, LabeledEdit1, LabeledEdit2, Button1, Button2, Label2, Memo1 };

inline constexpr const char* CannotFocusMessage = "Cannot focus a disabled or invisible window";

class TSalesWindow {
public:
    virtual ~TSalesWindow() = default;

    virtual std::string FieldText(TControl field) const = 0;
    virtual void ClearField(TControl field) = 0;
    virtual void AppendLines(TControl pane, const std::vector<std::string>& lines) = 0;
    virtual void SetCaption(TControl label, const std::string& caption) = 0;
    virtual void DisableControl(TControl control) = 0;
    virtual void MoveFocus(TControl control) = 0;
};
