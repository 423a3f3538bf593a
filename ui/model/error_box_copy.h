// The error box's text for the clipboard.
//   ErrorBoxCopy(u"sales", u"Bad.", u"OK") ->
//     u"---------------------------\nsales\n---------------------------\nBad.\n"
//     u"---------------------------\nOK   \n---------------------------\n"
#pragma once

#include <string>
#include <string_view>

// What Ctrl+C in the box copies: its caption, its whole text and its button, each
// between rules, in the plain-text layout of Windows' own message box (which ends
// its lines with CR LF; this text ends them with LF, as Linux texts do).
std::u16string ErrorBoxCopy(std::u16string_view caption, std::u16string_view whole, std::u16string_view button);
