// The parts of a number text, written by a TTextWriter with the regional settings'
// marks, symbol and patterns. With ',' and a blank as marks and "грн.":
//   PutUnitsBody(123450, 2 decimals)               -> "1 234,50"
//   PutNumberBody("12345", E 4, 2 decimals)        -> "1 234,50"
//   PutExponentForm("1", E 7, 2 decimals)          -> "1E06"
//   PutText(Currency, negative, pattern 8, body)   -> "-1 234,50 грн."
// The common case (the shown value fits 64 bits in units of 10^-decimals) is written
// from one whole number, a group of three at a time; the rest digit by digit.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "numtext/format_number_text.h"
#include "numtext/shown_number.h"
#include "numtext/text_writer.h"

void PutExponentForm(TTextWriter& text, const TDecimalDigits& number, int decimals,
                     const TRegionalSettings& settings);
void PutNumberBody(TTextWriter& text, const TDecimalDigits& number, int decimals, const TRegionalSettings& settings);

// The number body of a value shown in units of 10^-decimals, Units below 10^19: the
// common case, written from the whole number a group of three (or two decimals) at a time.
inline void PutUnitsBody(TTextWriter& text, std::uint64_t units, int decimals, const TRegionalSettings& settings) {
    std::uint64_t whole = decimals == 0 ? units : DividedByPowerOfTen(units, decimals);
    std::uint64_t fraction = units - whole * WholePowerOfTen(decimals);
    // Groups of three from the last; the first may be shorter.
    std::array<std::uint32_t, 7> groups{};
    std::size_t count = 0;
    for (; whole >= 1000; whole /= 1000) groups[count++] = static_cast<std::uint32_t>(whole % 1000);
    const auto first = static_cast<std::size_t>(whole);
    const std::size_t firstLength = first >= 100 ? 3 : first >= 10 ? 2 : 1;
    text.Put({&DigitTriples[3 * first + 3 - firstLength], firstLength});
    while (count > 0) {
        text.Put(settings.GroupMark);
        text.Put({&DigitTriples[3 * groups[--count]], 3});
    }
    if (decimals > 0) {
        text.Put(settings.DecimalMark);
        text.PutDigits(fraction, static_cast<std::size_t>(decimals));
    }
}

// S is the currency symbol, N the number body; every other character stands as it is.
// Positive ones: "SN", "NS", "S N", "N S", written by PutText without reading them.
inline constexpr std::array<const char*, 16> NegativeCurrencyPatterns = {
    "(SN)", "-SN", "S-N",  "SN-",  "(NS)", "-NS",  "N-S",   "NS-",
    "-N S", "-S N", "N S-", "S N-", "S -N", "N- S", "(S N)", "(N S)"};

// Room for the longest text the digits can make: the exponent form, or a body of at
// most `precision` whole digits placed by a pattern.
inline std::size_t MostBytes(int exponent, int precision, int decimals, const TRegionalSettings& settings) {
    if (exponent > precision) return 2 + MaximumDigits + settings.DecimalMark.size() + 8;
    const auto whole = static_cast<std::size_t>(std::max(exponent, 1));
    return 8 + whole + (whole / 3) * settings.GroupMark.size() + settings.DecimalMark.size() +
           static_cast<std::size_t>(decimals) + settings.CurrencySymbol.size();
}

// The body placed by the style: after a minus sign, or by the currency pattern.
template <typename TBodyWriter>
void PutText(TTextWriter& text, NumberTextStyle style, bool negative, const TRegionalSettings& settings,
             const TBodyWriter& putBody) {
    if (style == NumberTextStyle::Number) {
        if (negative) text.Put('-');
        putBody();
        return;
    }
    if (!negative) {  // the common case, without reading a pattern
        switch (std::min<std::size_t>(settings.PositiveCurrencyPattern, 3)) {
        case 0: text.Put(settings.CurrencySymbol); putBody(); return;
        case 1: putBody(); text.Put(settings.CurrencySymbol); return;
        case 2: text.Put(settings.CurrencySymbol); text.Put(' '); putBody(); return;
        default: putBody(); text.Put(' '); text.Put(settings.CurrencySymbol); return;
        }
    }
    const char* pattern = NegativeCurrencyPatterns[std::min<std::size_t>(settings.NegativeCurrencyPattern, 15)];
    for (const char* c = pattern; *c != '\0'; ++c) {
        if (*c == 'S') {
            text.Put(settings.CurrencySymbol);
        } else if (*c == 'N') {
            putBody();
        } else {
            text.Put(*c);
        }
    }
}
