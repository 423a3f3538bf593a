// The standard error box, and the one place where the program catches what
// escapes a click action: no exception is let through Qt's event handling.
#pragma once

#include <QString>
#include <exception>

// The message with a full stop added when its last character's code is
// above that of '.'.
QString ErrorBoxText(const QString& message);

// Resets the floating-point environment, then shows the message in a critical
// box with the application title as caption and one OK button, owned by the
// active window, and waits for the user.
void ShowErrorBox(const QString& message);

template <typename Action>
void RunAction(Action&& action) noexcept {
    try {
        action();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}
