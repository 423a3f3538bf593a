// The standard error box, and the one place where the program catches what
// escapes a click action: no exception is let through Qt's event handling.
#pragma once

#include <QString>
#include <exception>

#include "numtext/exceptions.h"

// The message with a full stop added when its last character's code is
// above that of '.'.
QString ErrorBoxText(const QString& message);

// What the box shows: ErrorBoxText, and when that is longer than 100 characters
// its first 55 and last 44 joined by "…", so that the box fits the screen and
// opens at once even for a refused text of a million characters. The exception
// still carries the whole message.
QString ShownErrorText(const QString& message);

// Resets the floating-point environment, then shows the message in a critical
// box with the application title as caption and one OK button, owned by the
// active window, and waits for the user.
void ShowErrorBox(const QString& message);

// The program's own errors carry their whole message, NUL characters of a
// quoted text included; what() would stop at the first of them.
template <typename Action>
void RunAction(Action&& action) noexcept {
    try {
        action();
    } catch (const Exception& error) {
        ShowErrorBox(QString::fromStdString(error.message()));
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}
