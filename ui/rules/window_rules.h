// The rules of the main window that need no toolkit, which the Qt window and
// the Win32 window follow alike. Texts are UTF-8.
//
//   ApplicationTitle("/usr/local/bin/SALES.BIN") -> "Sales"   ApplicationTitle("C:\\K07\\sales.exe") -> "sales"
//   ErrorBoxText("Floating point overflow") -> "Floating point overflow."   ErrorBoxText("done.") -> "done."
//   FieldLabelPlace({187, 45, 81, 21}, {67, 13}) -> {117, 49}
//   NextInTabOrder(std::nullopt, 5, all, true) -> 0; from 4 forward -> 0, wrapping
#pragma once

#include <functional>
#include <optional>
#include <string>

// The program file's name without its folder ('/' or '\'), cut before its first '.',
// with every character after the first in lower case (Latin and Cyrillic letters).
std::string ApplicationTitle(const std::string& programFile);

// The message with a full stop added when its last character's code is above that of '.'.
std::string ErrorBoxText(const std::string& message);

struct TBox {
    int Left;
    int Top;
    int Width;
    int Height;
};

struct TPoint {
    int Left;
    int Top;
};

struct TExtent {
    int Width;
    int Height;
};

// A field's label stands 3 px to the left of its field, centred on it (the division truncating).
TPoint FieldLabelPlace(const TBox& field, const TExtent& label);

// The next control in tab order (forward or backward, wrapping around) that can take
// the focus, from the one at `current` or, with none, from before the first (forward)
// or after the last (backward); none when no control can take it.
std::optional<int> NextInTabOrder(std::optional<int> current, int count, const std::function<bool(int)>& canTakeFocus,
                                  bool forward);
