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
// procedure: a std::runtime_error "planted failure" for wParam 0, an int for any other;
// and in the painting of a window that has the property PlantedPaintFailure.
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
inline const wchar_t* const PlantedPaintFailure = L"Sales.PlantedPaintFailure";
#endif

template <typename Handling>
LRESULT HandledMessage(HWND window, UINT message, [[maybe_unused]] WPARAM wParam, Handling&& handling) noexcept {
    LRESULT result = 0;
    ShowingFailures(
        [&] {
#ifdef SALES_PLANTED_FAILURES
            if (message == PlantedFailureMessage()) {
                if (wParam == 0) throw std::runtime_error("planted failure");
                throw 7;
            }
            if (message == WM_PAINT && GetPropW(window, PlantedPaintFailure) != nullptr) {
                throw std::runtime_error("planted paint failure");
            }
#endif
            result = handling();
        },
        [&](const std::string& text) {
            // A paint that failed is taken as done before the box opens: the box's own
            // message loop would ask for it again at once, and open another box in it.
            if (message == WM_PAINT) ValidateRect(window, nullptr);
            ShowErrorBox(text);
        });
    return result;
}
