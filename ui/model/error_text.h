// The words of the standard error box: the message with its full stop, and what
// of it the box shows on the screen. Messages are UTF-8; what the box shows is
// UTF-16, as both window systems take it.
//
//   ErrorBoxWords("Floating point overflow").Whole -> u"Floating point overflow."
//   ... ("done.") -> u"done."      ... ("trailing ") -> u"trailing "
//   ShownErrorText(u"'x' is not a valid floating point value.") -> the same, whole
//   ShownErrorText(a text of 1,000,000 units) -> its first 1,000 units, u"…", its last 999
//   ErrorBoxWords("Floating point overflow") -> whole and shown u"Floating point overflow."
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Up to this many UTF-16 units the box shows the whole text, wrapped to its width:
// some 25 lines of 500 px, which fit any screen of 640 x 480 or more.
inline constexpr std::size_t MaximumWholeErrorText = 2000;

// The box's text for a whole text (ErrorBoxWords' Whole): the text itself up to
// MaximumWholeErrorText units; beyond, its first 1,000 and last 999 units joined
// by "…", each cut moved inward to the nearest character boundary (never between
// the halves of a surrogate pair, nor before a combining mark). The box then
// carries the whole text where the user can read and copy it.
std::u16string ShownErrorText(std::u16string_view whole);

// What both windows' boxes take: the whole text (the message decoded, with "." added
// when the code of its last character is above that of "."; what is no character
// becomes U+FFFD) and what the box shows of it (ShownErrorText's).
struct TErrorBoxWords {
    std::u16string Whole;
    std::u16string Shown;
};
TErrorBoxWords ErrorBoxWords(const std::string& message);

// The whole text written straight into a window's own string, for a message too
// long to hold twice: room for ErrorBoxRoom(message) units, of which
// WriteErrorBoxText fills as many as it gives.
//   WriteErrorBoxText("Floating point overflow", room) -> 24, u"Floating point overflow."
std::size_t ErrorBoxRoom(const std::string& message);
std::size_t WriteErrorBoxText(const std::string& message, char16_t* room);
