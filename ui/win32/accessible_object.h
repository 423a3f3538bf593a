// What assistive technology reads of a control through Microsoft Active
// Accessibility, and through UI Automation's proxies built on it: the name, the
// role and whether it takes the focus. The system's standard object is kept where
// it already says so, since UI Automation then serves the control by its own proxy
// for the class (an edit's text, a button's invoke); where it does not, as Wine's
// says "client" for a button and "focusable" for a picture, the window answers with
// the standard object put right, all else (place, states, actions) still the
// standard object's.
//
//   a label (Static) on Windows            -> nullopt: the system's own object
//   the same label under Wine              -> its object, role static text, not focusable
//   the picture (the program's own class)  -> its object, a graphic named by its description
#pragma once

#include <optional>
#include <string>
#include <windows.h>

struct TAccessibleFacts {
    std::wstring Name;
    long Role;
    bool Focusable;
    bool Shown = true;  // false: a helper of no size, invisible to object navigation
    bool ReadOnly = false;  // text that cannot be edited (STATE_SYSTEM_READONLY), as a Static's
};

// The answer to WM_GETOBJECT for the window's client object; none when the system's
// standard object already reports the facts, and the control's own procedure answers.
std::optional<LRESULT> AccessibleClientObject(HWND window, WPARAM flags, const TAccessibleFacts& facts);

// The answer for the window object of a helper that is not shown: the standard
// object, invisible (STATE_SYSTEM_INVISIBLE), so that navigation passes it by.
std::optional<LRESULT> HiddenWindowObject(HWND window, WPARAM flags);
