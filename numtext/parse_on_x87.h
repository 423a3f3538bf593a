// An accepted text's value worked out wholly on the x87, digit by digit and then
// scaled (parse_number_text.h): what the program does where a step of its whole-number
// arithmetic would leave the normal range, and the reference that arithmetic is
// checked against for every text. It runs in round-to-nearest at full extended
// precision and leaves the floating-point environment as it found it.
//   "12,5" -> 12.5      "1E-4950" -> a subnormal      "1E4940" -> false (out of range)
#pragma once

#include "numtext/extended80.h"
#include "numtext/number_text_scan.h"

// False, and the value untouched, where it leaves the range.
bool ParsedOnX87(const TNumberTextParts& parts, Extended80& value);
