// A value to the text shown in the log and the total caption.
//
// FormatNumberText never fails. It takes 18 significant digits of the value
// (|v| * 10^(18 - E) rounded to a whole number, the power applied as in
// parsing), keeps at most Precision of them and no more than Decimals after the
// decimal mark (rounding half away from zero), and writes the exponent form
// when the whole part would need more than Precision digits. Otherwise the
// Number style is an optional '-' and the number body (grouped whole part,
// decimal mark and exactly Decimals digits); the Currency style places the body
// and the symbol by the positive or negative currency pattern. Precision is
// clamped to 2..18 and Decimals to 0..18. Infinities give "INF" and "-INF",
// NaNs and the encodings the x87 does not compute with (unnormals, pseudo-
// infinities, pseudo-NaNs) "NAN".
//
// With ',' and a blank as marks, "грн." after a blank (pattern 3), '-' before
// all (pattern 8), precision 6:
//   Currency, 2 decimals: 1234.5 -> "1 234,50 грн."    -0.004 -> "0,00 грн."
//                         999999.5 -> "1E06"          -1234567 -> "-1,23457E06"
//   Number, 0 decimals:   2.5 -> "3"     -0.5 -> "-1"    999999.5 -> "1E6"
//
// The 18 digits are worked out in whole numbers, rounded exactly as the x87
// would round them, touching no floating-point register; only subnormal values
// and steps leaving the normal range take the x87, in a scope that leaves the
// environment as it found it. The text is written into the caller's buffer and
// allocates nothing unless it is longer than the buffer keeps in place (a long
// currency symbol).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "numtext/extended80.h"
#include "numtext/regional_settings.h"

enum class NumberTextStyle { Currency, Number };

// Room for one text: 120 bytes in place, enough for every text of precision 6 and
// up to 2 decimals with marks of up to 4 bytes and a symbol of up to 64 bytes; a
// longer text goes to the heap.
class TNumberTextBuffer {
public:
    char* Room(std::size_t bytes) { return bytes <= Inline.size() ? Inline.data() : LongRoom(bytes); }

private:
    char* LongRoom(std::size_t bytes);

    std::array<char, 120> Inline{};
    std::string Long;
};

// The text, valid until the buffer is used again.
std::string_view FormatNumberText(Extended80 value, NumberTextStyle style, int precision, int decimals,
                                  const TRegionalSettings& settings, TNumberTextBuffer& buffer);

// A double's text, the same as its exact widening's, read from its bits without the
// x87 (whose ten-byte store a field-by-field read would stall on).
std::string_view FormatNumberText(double value, NumberTextStyle style, int precision, int decimals,
                                  const TRegionalSettings& settings, TNumberTextBuffer& buffer);

std::string FormatNumberText(Extended80 value, NumberTextStyle style, int precision, int decimals,
                             const TRegionalSettings& settings);
