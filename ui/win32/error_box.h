// The standard error box on Windows: the message with the full-stop rule, the
// application title as caption, the stop icon and one OK button, owned by the
// active window; and the catch that shows there a failure escaping the handling
// of a message. Each window runs its procedure inside it, once: TForm1::Procedure
// (form1.cpp) and TApplicationWindow::Procedure (application_window.cpp).
#pragma once

#include <string>

#include "ui/model/failure.h"

// Resets the floating-point environment, then shows the message and waits for the user.
void ShowErrorBox(const std::string& message);

// The application title, from the program file's name.
const std::wstring& ApplicationTitleW();

// Runs a window procedure's handling of a message; what escapes it goes to the
// standard error box.
template <typename Handling>
void ShowingFailuresInTheErrorBox(Handling&& handling) noexcept {
    ShowingFailures(handling, [](const std::string& message) { ShowErrorBox(message); });
}
