// The number text of a value's fields, by either path: the program's, or the
// reference's with the 18 digits always worked out on the x87 and every text written
// digit by digit, which the program's whole-number arithmetic and its short path for
// common values are checked against. Both give the same text for every value.
#pragma once

#include <string_view>

#include "numtext/extended80.h"
#include "numtext/format_number_text.h"

enum class TFormatPath { Program, AllOnX87DigitByDigit };

std::string_view FormatFields(const TExtendedFields& fields, NumberTextStyle style, int precision, int decimals,
                              const TRegionalSettings& settings, TFormatPath path, TNumberTextBuffer& buffer);
