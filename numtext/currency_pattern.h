// Windows' currency patterns (LOCALE_ICURRENCY 0..3, LOCALE_INEGCURR 0..15) from a
// POSIX locale's LC_MONETARY placement: whether the symbol precedes the amount
// (cs_precedes), the blank (sep_by_space 0..2) and, for negative amounts, where the
// sign goes (sign_posn: 0 parentheses, 1 before all, 2 after all, 3 just before the
// symbol, 4 just after it). Where the order has no pattern of its own ("S- N", "N -S"),
// the pattern with the same order and a blank is taken; a value the locale leaves
// unspecified (CHAR_MAX) or out of range gives pattern 0.
//
//   PositiveCurrencyPatternOf(0, 1) -> 3 "1.1 $"     PositiveCurrencyPatternOf(1, 0) -> 0 "$1.1"
//   NegativeCurrencyPatternOf(0, 1, 1) -> 8 "-1.1 $"  NegativeCurrencyPatternOf(1, 0, 4) -> 2 "$-1.1"
#pragma once

#include <cstdint>

std::uint8_t PositiveCurrencyPatternOf(int symbolPrecedes, int separation);
std::uint8_t NegativeCurrencyPatternOf(int symbolPrecedes, int separation, int signPosition);
