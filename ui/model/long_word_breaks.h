// Line-break room for a box that breaks its lines only between words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
