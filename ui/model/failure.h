// How a window catches a failure that escapes the handling of a message (a click
// action or any other): its whole message goes to the window's standard error
// box, and the window goes on with the next message. Each window does it in one
// place: the Qt window in TApplication::notify (app/application.cpp), around every
// event; the Win32 window in TForm1::Procedure (ui/win32/form1.cpp), around every
// message of the form, and the application window in its own procedure. The
// program's own errors carry their whole message, NUL characters of a quoted text
// included, which what() would cut at the first of them. Anything else thrown is
// shown as UnknownFailureMessage.
//
//   ShowingFailures([] { throw EConvertError("'x' is not a valid floating point value"); }, show)
//     -> show("'x' is not a valid floating point value")
//   ShowingFailures([] { throw 7; }, show) -> show("Невідома помилка")
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "numtext/exceptions.h"

inline constexpr std::string_view UnknownFailureMessage = "Невідома помилка";

template <typename Handling, typename ShowErrorBox>
void ShowingFailures(Handling&& handling, ShowErrorBox&& showErrorBox) noexcept {
    try {
        handling();
    } catch (Exception& error) {
        showErrorBox(error.TakeMessage());
    } catch (const std::exception& error) {
        showErrorBox(std::string(error.what()));
    } catch (...) {
        showErrorBox(std::string(UnknownFailureMessage));
    }
}
