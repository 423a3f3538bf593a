// The one pass over an entry's text: whether it keeps the grammar of
// parse_number_text.h, and its pieces.
//
// With ',' as decimal mark:
//   " -12,50e+3 " -> Negative, Whole "12", Fraction "50", Exponent 3, Digits 1250
//   ",5"          -> Whole "", Fraction "5", Digits 5
//   "12.5", "-", "1 2", "e5" -> refused
// Exponent digits are read while the exponent is below 500; a digit left after that
// refuses the text. Up to 19 digits are gathered as one whole number (DigitsFit).
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "numtext/extended80.h"

inline constexpr int ExponentStop = 500;

// Below this the scaled value is zero.
inline constexpr long long ScaleFloor = -5120;

// Whether value * 10 + digit stays below 2^64.
inline bool FitsAnotherDigit(std::uint64_t value, std::uint64_t digit) {
    constexpr std::uint64_t Limit = UINT64_MAX / 10;  // 1844674407370955161, and UINT64_MAX ends in 5
    return value < Limit || (value == Limit && digit <= UINT64_MAX % 10);
}

// The pieces of an accepted text; the digit runs point into the text. Up to 19 digits
// in all are also gathered as a whole number, which always fits 64 bits.
struct TNumberTextParts {
    bool Negative = false;
    std::string_view Whole;
    std::string_view Fraction;
    int Exponent = 0;
    std::uint64_t Digits = 0;
    bool DigitsFit = true;
};

inline constexpr std::size_t AlwaysFitting = 19;

// Eight digits' values, the first in the low byte, as one number: the bytes of "12345678"
// less '0' each -> 12345678, and of "00012345" -> 12345 (three multiplications, as
// fast_float does it).
inline std::uint64_t EightDigitsValue(std::uint64_t values) {
    values = values * 10 + (values >> 8);
    return (((values & 0x000000FF000000FF) * 0x000F424000000064) +
            (((values >> 16) & 0x000000FF000000FF) * 0x0000271000000001)) >>
           32;
}

// The bytes of the word that are not digits, each as its top bit; their values (a
// digit's byte less '0') in `values`.
inline std::uint64_t NotDigits(std::uint64_t word, std::uint64_t& values) {
    values = word ^ 0x3030303030303030;  // a digit's byte gives 0..9, and no other byte's does
    return (((values & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676) | values) & 0x8080808080808080;
}

// Whether all eight bytes of the word are digits, their values then in `values`.
inline bool EightDigits(std::uint64_t word, std::uint64_t& values) { return NotDigits(word, values) == 0; }

// The digits from `at` on, gathered into `digits` while they are at most 19 in all;
// eight at a time while eight bytes of the text are left, and where a run ends among
// them, its last digits from the same word: no loop whose end is a guess.
inline const char* TakeDigits(const char* at, const char* end, std::uint64_t& digits) {
    std::uint64_t gathered = digits;
    for (std::uint64_t word, values; end - at >= 8;) {
        std::memcpy(&word, at, 8);
        const std::uint64_t notDigits = NotDigits(word, values);
        if (notDigits == 0) {
            gathered = gathered * 100000000 + EightDigitsValue(values);  // wraps as below
            at += 8;
            continue;
        }
        const auto run = static_cast<std::size_t>(__builtin_ctzll(notDigits) / 8);  // 0..7
        // The run's digits moved to the top, zeros before them; none gives zero.
        const std::uint64_t leading = run == 0 ? 0 : values << (8 * (8 - run));
        digits = gathered * WholePowerOfTen(static_cast<int>(run)) + EightDigitsValue(leading);
        return at + run;
    }
    for (; at != end; ++at) {
        const auto digit = static_cast<unsigned char>(*at - '0');
        if (digit > 9) break;
        gathered = gathered * 10 + digit;  // wraps past 19 digits; the count then discards it
    }
    digits = gathered;
    return at;
}

// One pass over the text; false when it breaks the grammar.
// Inlined into its callers, so that the parts stay in registers on the common path.
[[gnu::always_inline]] inline bool MatchNumberText(std::string_view text, std::string_view mark, TNumberTextParts& parts) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && *at == ' ') ++at;
    if (at != end && (*at == '+' || *at == '-')) parts.Negative = *at++ == '-';
    std::uint64_t digits = 0;
    const char* const wholeBegin = at;
    at = TakeDigits(at, end, digits);
    parts.Whole = {wholeBegin, static_cast<std::size_t>(at - wholeBegin)};
    bool markSeen = false;
    if (at != end && *at == mark[0] &&
        (mark.size() == 1 || (static_cast<std::size_t>(end - at) >= mark.size() &&
                              std::memcmp(at + 1, mark.data() + 1, mark.size() - 1) == 0))) {
        at += mark.size();
        markSeen = true;
        const char* const fractionBegin = at;
        at = TakeDigits(at, end, digits);
        parts.Fraction = {fractionBegin, static_cast<std::size_t>(at - fractionBegin)};
    }
    if (parts.Whole.empty() && !markSeen) return false;
    parts.Digits = digits;
    parts.DigitsFit = parts.Whole.size() + parts.Fraction.size() <= AlwaysFitting;

    if (at != end && (*at | 0x20) == 'e') {
        ++at;
        bool negativeExponent = false;
        if (at != end && (*at == '+' || *at == '-')) negativeExponent = *at++ == '-';
        int exponent = 0;
        for (; at != end && exponent < ExponentStop; ++at) {
            const auto digit = static_cast<unsigned char>(*at - '0');
            if (digit > 9) break;
            exponent = exponent * 10 + digit;
        }
        parts.Exponent = negativeExponent ? -exponent : exponent;
    }
    while (at != end && *at == ' ') ++at;
    return at == end;
}

// The power of ten the digits are scaled by.
inline long long ScaleOf(const TNumberTextParts& parts) {
    return parts.Exponent - static_cast<long long>(parts.Fraction.size());
}
