// The standard error box on Qt: the message with its full stop, the application
// title as caption, the stop icon and one OK button, owned by the active window;
// a message too long for the screen shortened by the window model's rule, with
// the whole text as the box's details.
#pragma once

#include <QString>
#include <string>

// Resets the floating-point environment, then shows the message in a critical
// box and waits for the user. The window's one catch point, TApplication::notify,
// shows every failure here. The message is let go once the box has its words.
void ShowErrorBox(std::string message);
