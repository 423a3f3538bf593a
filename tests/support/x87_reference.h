// The number texts with every step on the x87, for the tests only: the reference the
// program's whole-number arithmetic and its short path for common values are held to.
// They share the program's scan of a text (number_text_scan.h), its rounding to the
// shown digits (shown_number.h) and its writing of the digits (number_text_writing.h);
// the tables of the texts' own tests cover those.
#pragma once

#include <string>
#include <string_view>

#include "numtext/format_number_text.h"

std::string FormatNumberTextOnX87(Extended80 value, NumberTextStyle style, int precision, int decimals,
                                  const TRegionalSettings& settings);

// False, and the value untouched, for a refused text.
bool TryParseNumberTextOnX87(std::string_view text, const TRegionalSettings& settings, Extended80& value);
Extended80 ParseNumberTextOnX87(std::string_view text, const TRegionalSettings& settings);
