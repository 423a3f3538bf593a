// The parts of a number text, written by a TTextWriter with the regional settings'
// marks, symbol and patterns. With ',' and a blank as marks and "грн.":
//   PutUnitsBody(123450, 2 decimals)               -> "1 234,50"
//   PutNumberBody("12345", E 4, 2 decimals)        -> "1 234,50"
//   PutExponentForm("1", E 7, 2 decimals)          -> "1E06"
//   PutText("-N S", body)                          -> "-1 234,50 грн."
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
inline constexpr std::array<const char*, 4> PositiveCurrencyPatterns = {"SN", "NS", "S N", "N S"};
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

// The pattern a text is written by: the body after a minus sign, or placed by the
// currency pattern.
inline const char* TextPatternOf(NumberTextStyle style, bool negative, const TRegionalSettings& settings) {
    if (style == NumberTextStyle::Number) return negative ? "-N" : "N";
    return negative ? NegativeCurrencyPatterns[std::min<std::size_t>(settings.NegativeCurrencyPattern, 15)]
                    : PositiveCurrencyPatterns[std::min<std::size_t>(settings.PositiveCurrencyPattern, 3)];
}

// The body placed by the pattern, written from one place so that it is written inline.
template <typename TBodyWriter>
[[gnu::always_inline]] inline void PutText(TTextWriter& text, const char* pattern, std::string_view symbol,
                                           const TBodyWriter& putBody) {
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
    putUntilBody();
    putBody();
    putUntilBody();
}
