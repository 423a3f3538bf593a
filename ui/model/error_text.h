// The words of the standard error box: the message with its full stop, and what
// of it the box shows on the screen. Messages are UTF-8; what the box shows is
// UTF-16, as both window systems take it.
//
//   ErrorBoxText("Floating point overflow") -> "Floating point overflow."
//   ErrorBoxText("done.") -> "done."      ErrorBoxText("trailing ") -> "trailing "
//   ShownErrorText(u"'x' is not a valid floating point value.") -> the same, whole
//   ShownErrorText(a text of 1,000,000 units) -> its first 1,000 units, u"…", its last 999
//   ErrorBoxCopy(u"sales", u"Bad.", u"OK") ->
//     u"---------------------------\nsales\n---------------------------\nBad.\n"
//     u"---------------------------\nOK   \n---------------------------\n"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The message with "." added when the code of its last character is above that of ".".
std::string ErrorBoxText(const std::string& message);

// Up to this many UTF-16 units the box shows the whole text, wrapped to its width:
// some 25 lines of 500 px, which fit any screen of 640 x 480 or more.
inline constexpr std::size_t MaximumWholeErrorText = 2000;

// The box's text for a whole text (ErrorBoxText's): the text itself up to
// MaximumWholeErrorText units; beyond, its first 1,000 and last 999 units joined
// by "…", each cut moved inward to the nearest character boundary (never between
// the halves of a surrogate pair, nor before a combining mark). The box then
// carries the whole text where the user can read and copy it.
std::u16string ShownErrorText(std::u16string_view whole);

// For a box that breaks its lines only between words (the system's message box on
// Windows): the shown text with a blank inside every word longer than
// LongestUnbrokenWord units, at character boundaries, where the box may break the
// line. 60 of the widest letters of the window font are some 540 px, so no line is
// wider than a 640 x 480 screen, and the 2,000 units of a shortened text stay some
// 35 lines. (A line break would do as well on Windows; Wine's box counts each of
// those lines twice.)
//   BreakLongWords(a quote of 150 digits) -> the digits in words of 60, 60 and the rest
inline constexpr std::size_t LongestUnbrokenWord = 60;
std::u16string BreakLongWords(std::u16string_view shown);

// The whole text as the paragraphs of a details view whose toolkit lays out one
// paragraph in time that grows with the square of its length (Qt: 10^5 units 1.6 s,
// 10^6 86 s): a paragraph ends at each line feed, which belongs to neither, and a
// longer line is cut at the last character boundary within DetailsParagraphUnits.
// Each piece is where it stands in the text, so a selection maps back to the text.
//   DetailsPieces(u"ab\ncd") -> {{0, 2}, {3, 2}}
//   DetailsPieces(2,500 digits) -> {{0, 1000}, {1000, 1000}, {2000, 500}}
inline constexpr std::size_t DetailsParagraphUnits = 1000;
struct TTextPiece {
    std::size_t Start, Length;

    friend bool operator==(const TTextPiece&, const TTextPiece&) = default;
};
std::vector<TTextPiece> DetailsPieces(std::u16string_view whole);

// What Ctrl+C in the box copies: its caption, its whole text and its button, each
// between rules, in the plain-text layout of Windows' own message box (which ends
// its lines with CR LF; this text ends them with LF, as Linux texts do).
std::u16string ErrorBoxCopy(std::u16string_view caption, std::u16string_view whole, std::u16string_view button);
