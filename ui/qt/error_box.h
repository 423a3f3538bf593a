// The standard error box on Qt: the message with its full stop, the application
// title as caption, the stop icon and one OK button, owned by the active window;
// a message too long for the screen shortened by the window model's rule, with
// the whole text as the box's details.
#pragma once

#include <QString>
#include <string>

#include "ui/model/failure.h"

// Resets the floating-point environment, then shows the message in a critical
// box and waits for the user.
void ShowErrorBox(const std::string& message);

// Runs a click action; what escapes it goes to the standard error box.
template <typename Action>
void RunAction(Action&& action) noexcept {
    ShowingFailures(action, [](const std::string& message) { ShowErrorBox(message); });
}
