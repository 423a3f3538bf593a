// The standard error box on Windows: the message with the full-stop rule, the
// application title as caption, the stop icon and one OK button, owned by the
// active window. Failures reach it through the one catch (message_handling.h).
#pragma once

#include <string>


// Resets the floating-point environment, then shows the message and waits for the user.
void ShowErrorBox(const std::string& message);

// The application title, from the program file's name.
const std::wstring& ApplicationTitleW();
