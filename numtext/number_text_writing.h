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

// The settings' marks and symbol, read once for a text: a store of a character may
// alias any memory, so marks read from the settings would be read again after each.
struct TTextMarks {
    std::string_view Group;
    std::string_view Decimal;
    std::string_view Symbol;
};

inline TTextMarks TextMarksOf(const TRegionalSettings& settings) {
    return {settings.GroupMark, settings.DecimalMark, settings.CurrencySymbol};
}

void PutExponentForm(TTextWriter& text, const TDecimalDigits& number, int decimals, const TTextMarks& marks);
void PutNumberBody(TTextWriter& text, const TDecimalDigits& number, int decimals, const TTextMarks& marks);

// The number body of a value shown in units of 10^-decimals, Units below 10^19: the
// common case, written from the whole number a group of three (or two decimals) at a time.
[[gnu::always_inline]] inline void PutUnitsBody(TTextWriter& text, std::uint64_t units, int decimals,
                                                const TTextMarks& marks) {
    std::uint64_t whole = decimals == 0 ? units : DividedByPowerOfTen(units, decimals);
    const std::uint64_t fraction = units - whole * WholePowerOfTen(decimals);
    if (whole < 1000000 && marks.Group.size() <= 4) [[likely]] {
        text.PutBelowAMillion(static_cast<std::uint32_t>(whole), marks.Group);
    } else {
        // Groups of three from the last; the first may be shorter.
        std::array<std::uint32_t, 7> groups{};
        std::size_t count = 0;
        for (; whole >= 1000; whole /= 1000) groups[count++] = static_cast<std::uint32_t>(whole % 1000);
        const auto first = static_cast<std::size_t>(whole);
        const std::size_t firstLength = first >= 100 ? 3 : first >= 10 ? 2 : 1;
        text.Put({&DigitTriples[3 * first + 3 - firstLength], firstLength});
        while (count > 0) {
            text.Put(marks.Group);
            text.Put({&DigitTriples[3 * groups[--count]], 3});
        }
    }
    if (decimals > 0) {
        text.Put(marks.Decimal);
        text.PutDigits(fraction, static_cast<std::size_t>(decimals));
    }
}

// S is the currency symbol, N the number body; every other character stands as it is.
// Positive ones: "SN", "NS", "S N", "N S", written by PutText without reading them.
inline constexpr std::array<const char*, 16> NegativeCurrencyPatterns = {
    "(SN)", "-SN", "S-N",  "SN-",  "(NS)", "-NS",  "N-S",   "NS-",
    "-N S", "-S N", "N S-", "S N-", "S -N", "N- S", "(S N)", "(N S)"};

// Room for the longest text the digits can make, and the writer's bytes past its end:
// the exponent form, or a body of at most `precision` whole digits placed by a pattern.
inline std::size_t MostBytes(int exponent, int precision, int decimals, const TRegionalSettings& settings) {
    if (exponent > precision) return 2 + MaximumDigits + settings.DecimalMark.size() + 8 + TTextWriter::PastTheEnd;
    const auto whole = static_cast<std::size_t>(std::max(exponent, 1));
    return 8 + TTextWriter::PastTheEnd + whole + (whole / 3) * settings.GroupMark.size() + settings.DecimalMark.size() +
           static_cast<std::size_t>(decimals) + settings.CurrencySymbol.size();
}

// Room for a text of PutUnitsBody placed by a pattern, and the writer's bytes past its
// end: at most `precision` whole digits, each counted with a group mark, which costs
// a few bytes and no division.
inline std::size_t MostUnitsTextBytes(int precision, int decimals, const TTextMarks& marks) {
    return 8 + TTextWriter::PastTheEnd + static_cast<std::size_t>(precision) * (1 + marks.Group.size()) +
           marks.Decimal.size() + static_cast<std::size_t>(decimals) + marks.Symbol.size();
}

// The body after a minus sign, or placed by the currency pattern: a positive amount
// by its pattern's number, without reading a pattern; the rest by the pattern read a
// character at a time. The body is written from one place, so that it is written inline.
template <typename TBodyWriter>
[[gnu::always_inline]] inline void PutText(TTextWriter& text, NumberTextStyle style, bool negative,
                                           const TRegionalSettings& settings, std::string_view symbol,
                                           const TBodyWriter& putBody) {
    const bool positiveAmount = style == NumberTextStyle::Currency && !negative;
    const unsigned positivePattern = std::min<unsigned>(settings.PositiveCurrencyPattern, 3);  // SN NS S_N N_S
    const char* pattern = style == NumberTextStyle::Number
                              ? (negative ? "-N" : "N")
                              : NegativeCurrencyPatterns[std::min<std::size_t>(settings.NegativeCurrencyPattern, 15)];
    const auto putUntilBody = [&] {
        for (; *pattern != '\0'; ++pattern) {
            if (*pattern == 'N') {
                ++pattern;
                return;
            }
            if (*pattern == 'S') {
                text.Put(symbol);
            } else {
                text.Put(*pattern);
            }
        }
    };
    if (!positiveAmount) {
        putUntilBody();
    } else if (positivePattern % 2 == 0) {
        text.Put(symbol);
        if (positivePattern == 2) text.Put(' ');
    }
    putBody();
    if (!positiveAmount) {
        putUntilBody();
    } else if (positivePattern % 2 == 1) {
        if (positivePattern == 3) text.Put(' ');
        text.Put(symbol);
    }
}
