// The standard error box, and the one place where the program catches what
// escapes a click action: no exception is let through Qt's event handling.
#pragma once

#include <QString>
#include <exception>

#include "numtext/exceptions.h"

// The message with a full stop added when its last character's code is
// above that of '.'.
QString ErrorBoxText(const QString& message);

// Up to this many UTF-16 units the box shows the whole text, wrapped to its
// width (at word boundaries, and anywhere inside a word too long for a line):
// some 25 lines of 500 px, which fit any screen of 640 x 480 or more.
inline constexpr qsizetype MaximumWholeErrorText = 2000;

// What the box's text shows: ErrorBoxText whole when it is at most
// MaximumWholeErrorText long; otherwise its first 1,000 and last 999 units,
// joined by "…", each cut moved to the nearest character boundary inside
// (never between the halves of a surrogate pair or before a combining mark).
// The box then carries the whole text as its details, to be read and copied.
//   ShownErrorText("'x' is not a valid floating point value") -> "'x' is not a valid floating point value."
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
