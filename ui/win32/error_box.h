// The standard error box on Windows: the message with the full-stop rule, the
// application title as caption, the stop icon and one OK button, owned by the
// active window; and the one place where a failure escaping the handling of a
// message is caught and shown there.
#pragma once

#include <string>

#include "ui/model/failure.h"

// Resets the floating-point environment, then shows the message and waits for the user.
void ShowErrorBox(const std::string& message);

// The application title, from the program file's name.
const std::wstring& ApplicationTitleW();

// Runs the handling of a message; what escapes it goes to the standard error box.
template <typename Handling>
void ShowingFailuresInTheErrorBox(Handling&& handling) noexcept {
    ShowingFailures(handling, [](const std::string& message) { ShowErrorBox(message); });
}
