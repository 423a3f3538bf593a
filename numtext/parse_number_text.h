// The text of an entry field to a value.
//
// ParseNumberText accepts exactly
//     blanks* [+|-] digits* [DecimalMark digits*] [(E|e) [+|-] digits*] blanks* end
// where a blank is the space (32) only and the mantissa holds at least one
// digit or the decimal mark. Exponent digits are taken while the exponent read
// so far is below 500; a digit left after that makes the text invalid. The
// value is built digit by digit (V = V * 10, V = V + d, each rounded to
// Extended80) and scaled by 10^k, k = exponent - fractional digits, through up
// to three factors 10^(|k| mod 32), 10^(32 * (|k| / 32 mod 16)) and
// 10^(512 * (|k| / 512)); k <= -5120 gives 0. A text that breaks the grammar
// or leaves the Extended80 range raises EConvertError with the message
// "'<text>' is not a valid floating point value", quoting the whole text.
//
// With ',' as decimal mark:
//   "12,5" -> 12.5          "  7 " -> 7           ",5" -> 0.5      "-," -> -0
//   "1e+0002" -> 100        "5e-" -> 5            "1E-4999" -> 0
//   "180,6951155" -> the Extended80 nearest to 180.6951155, whose double is the
//   one just below 180.6951155 (the value is rounded twice before it is stored)
//   "12.5", "1 234", "INF", "1E4999" (beyond the range), "1E5000" (exponent too long)
//   -> EConvertError "'12.5' is not a valid floating point value", and so on.
//
// The arithmetic is done in whole numbers, rounded exactly as the x87 rounds
// (extended precision, to nearest, ties to even), and touches no floating-point
// register. Only where a step would leave the normal range (results near the
// ends of the range and subnormal ones) does the x87 do it; it then runs in
// round-to-nearest at full extended precision whatever the caller set, and
// leaves the floating-point environment exactly as it found it, whether it
// succeeds or throws: the caller's control settings and pending flags, and no
// flag of its own.
#pragma once

#include <string_view>

#include "numtext/extended80.h"
#include "numtext/regional_settings.h"

// False, and the value untouched, for a refused text.
bool TryParseNumberText(std::string_view text, const TRegionalSettings& settings, Extended80& value);
Extended80 ParseNumberText(std::string_view text, const TRegionalSettings& settings);
