// Number texts: the text of an entry field to a value, and a value to the text
// shown in the log and the total caption.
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
// Parsing runs in round-to-nearest at full extended precision whatever the
// caller set, and leaves the floating-point environment exactly as it found it,
// whether it succeeds or throws: the caller's control settings and pending
// flags, and no flag of its own. (Short mantissas with small scales are worked
// out in whole numbers and touch no floating-point state at all.)
//
// FormatNumberText never fails. It takes 18 significant digits of the value,
// keeps at most Precision of them and no more than Decimals after the decimal
// mark (rounding half away from zero), and writes the exponent form when the
// whole part would need more than Precision digits. Otherwise the Number style
// is an optional '-' and the number body (grouped whole part, decimal mark and
// exactly Decimals digits); the Currency style places the body and the symbol
// by the positive or negative currency pattern. Precision is clamped to 2..18
// and Decimals to 0..18.
//
// Neither direction uses the C library's locale-dependent conversions.
#pragma once

#include <limits>
#include <string>

#include "numtext/regional_settings.h"

using Extended80 = long double;
static_assert(std::numeric_limits<Extended80>::digits == 64,
              "Extended80 must be the 80-bit extended format with a 64-bit significand");

enum class NumberTextStyle { Currency, Number };

Extended80 ParseNumberText(const std::string& text, const TRegionalSettings& settings);
std::string FormatNumberText(Extended80 value, NumberTextStyle style, int precision, int decimals,
                             const TRegionalSettings& settings);
