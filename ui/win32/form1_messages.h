// The form's own registered messages, sent to itself so that the work runs inside
// its procedure's one catch.
#pragma once

#include <windows.h>

// A key the window handles itself goes through the form's procedure, and so
// through its one catch; the answer tells whether the key was used.
inline UINT FocusKeyMessage() {
    static const UINT message = RegisterWindowMessageW(L"TForm1.FocusKey");
    return message;
}

// The enter action runs inside the one catch, and its announcement after it, failed or not.
inline UINT EnterActionMessage() {
    static const UINT message = RegisterWindowMessageW(L"TForm1.EnterAction");
    return message;
}
