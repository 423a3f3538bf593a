// The one catch of the Win32 window: every window procedure of the program (the
// form's, the application window's, the labels', the picture's and the buttons')
// handles each of its messages inside HandledMessage. A failure that escapes the
// handling goes to the standard error box, whatever was thrown, and the message
// loop goes on with the next message.
//
//   HandledMessage(form, WM_COMMAND, wParam, [] () -> LRESULT { throw EConvertError("'x' is not ..."); })
//     -> the box says "'x' is not ...", and the answer is 0
//
// A test build (SALES_PLANTED_FAILURES) throws on PlantedFailureMessage in every
// procedure: a std::runtime_error "planted failure" for wParam 0, an int for any other.
#pragma once

#include <stdexcept>
#include <windows.h>

#include "ui/model/failure.h"
#include "ui/win32/error_box.h"

#ifdef SALES_PLANTED_FAILURES
inline UINT PlantedFailureMessage() {
    static const UINT message = RegisterWindowMessageW(L"Sales.PlantedFailure");
    return message;
}
#endif

template <typename Handling>
LRESULT HandledMessage(HWND window, UINT message, [[maybe_unused]] WPARAM wParam, Handling&& handling) noexcept {
    LRESULT result = 0;
    bool handled = false;
    ShowingFailures(
        [&] {
#ifdef SALES_PLANTED_FAILURES
            if (message == PlantedFailureMessage()) {
                if (wParam == 0) throw std::runtime_error("planted failure");
                throw 7;
            }
#endif
            result = handling();
            handled = true;
        },
        [](const std::string& text) { ShowErrorBox(text); });
    // A paint that failed would otherwise be asked for again at once, and the box again.
    if (!handled && message == WM_PAINT) ValidateRect(window, nullptr);
    return result;
}
