// The digits a text shows, from a value's 18 significant digits.
//
// ShownNumberOf(digits, precision, decimals) keeps no more than `decimals` digits
// after the decimal mark and no more than `precision` in all, rounding half away
// from zero; DigitsOf writes the kept ones as characters, trailing zeros dropped.
// From 123450000000000000, E 4 (1234.5):
//   precision 6, 2 decimals -> Kept 123450 of 6, E 4 -> "12345", E 4
//   precision 3, 2 decimals -> Kept 123 of 3, E 4    -> "123", E 4
//   precision 6, 0 decimals -> Kept 1235 of 4, E 4   -> "1235", E 4
// From 999999500000000000, E 6, precision 6: Kept 1 of 1, E 7 (the carry).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "numtext/digit_tables.h"
#include "numtext/division_by_power_of_ten.h"
#include "numtext/eighteen_digits.h"

// Up to 18 decimal digits, kept in place: formatting allocates nothing for them.
class TDigitString {
public:
    bool empty() const { return Length == 0; }
    std::size_t size() const { return Length; }
    char& operator[](std::size_t index) { return Chars[index]; }
    char operator[](std::size_t index) const { return Chars[index]; }
    // Shortens the string, or grows it over digits already written.
    void resize(std::size_t length) { Length = length; }
    std::string_view View() const { return {Chars.data(), Length}; }

private:
    std::array<char, MaximumDigits> Chars{};
    std::size_t Length = 0;
};

// The value as at most 18 significant decimal digits: |v| is about 0.digits x 10^Exponent.
// An empty digit string is zero.
struct TDecimalDigits {
    TDigitString Digits;
    int Exponent = 0;
    bool Negative = false;
};

// The digits the text shows: no more than `decimals` after the decimal mark and no more
// than `precision` in all, rounding half away from zero (up when the first digit dropped
// is 5 or more). Worked out on the whole number, so only the digits shown are ever
// written: |v| is about 0.Kept x 10^Exponent, Kept of Count digits; Kept 0 is zero.
struct TShownNumber {
    std::uint64_t Kept = 0;
    int Count = 0;
    int Exponent = 0;
    bool Negative = false;
};

// The first `18 - dropped` of the 18 digits, rounded half away from zero by one sum and
// one division (below 1.5 x 10^18, no overflow); 1 <= dropped <= 18.
//   KeptDigits(123456780000000000, 12) -> 123457
inline std::uint64_t KeptDigits(std::uint64_t all, int dropped) {
    return DividedByPowerOfTen(all + 5 * WholePowerOfTen(dropped - 1), dropped);
}

inline TShownNumber ShownNumberOf(const TEighteenDigits& all, int precision, int decimals) {
    TShownNumber number;
    if (all.Number == 0) return number;
    int shown = all.Exponent + decimals;
    if (shown < 0) return number;
    shown = std::min(shown, precision);
    number.Kept = all.Number;
    number.Count = MaximumDigits;
    number.Exponent = all.Exponent;
    if (shown < MaximumDigits) {
        number.Kept = KeptDigits(all.Number, MaximumDigits - shown);
        number.Count = shown;
        if (number.Kept == 0) return {};
        // A carry past the first digit, n = 0 with a first digit of 5 or more included.
        if (number.Kept == WholePowerOfTen(shown)) {
            number.Kept = 1;
            number.Count = 1;
            ++number.Exponent;
        }
    }
    number.Negative = all.Negative;
    return number;
}

// The shown value in units of 10^-decimals, the same digits as ShownNumberOf's, for the
// common texts: none where the whole part needs more than `precision` digits (the
// exponent form) or the units would not fit 64 bits. From 123456780000000000, E 4
// (1234.5678):
//   precision 6, 2 decimals -> 123457      precision 6, 0 decimals -> 1235
//   precision 5, 2 decimals -> 123460 (the digits past the precision are zeros)
//   precision 3, 2 decimals -> none (1,23E03)
// From 999999500000000000, E 6, precision 6, 0 decimals: none (1E6).
inline std::optional<std::uint64_t> ShownUnitsOf(const TEighteenDigits& all, int precision, int decimals) {
    const int wanted = all.Exponent + decimals;  // the digits down to the last decimal
    if (all.Number == 0 || wanted < 0) return 0;
    if (wanted > 19) return std::nullopt;
    const int shown = std::min(wanted, precision);
    std::uint64_t kept = all.Number;
    if (shown < MaximumDigits) kept = KeptDigits(all.Number, MaximumDigits - shown);
    // A carry past the first digit moves the whole part a decade up.
    const int exponent = all.Exponent + static_cast<int>(kept == WholePowerOfTen(shown));
    if (exponent > precision) return std::nullopt;
    return kept * WholePowerOfTen(wanted - shown);
}

// The shown digits without trailing zeros, as characters.
inline TDecimalDigits DigitsOf(const TShownNumber& number) {
    TDecimalDigits shownDigits;
    if (number.Kept == 0) return shownDigits;
    std::uint64_t kept = number.Kept;
    int count = number.Count;
    while (kept % 10 == 0) {
        kept /= 10;
        --count;
    }
    shownDigits.Digits.resize(static_cast<std::size_t>(count));
    // Two digits a division, from the last.
    int i = count;
    for (; i >= 2; i -= 2, kept /= 100) {
        std::memcpy(&shownDigits.Digits[static_cast<std::size_t>(i - 2)], &DigitPairs[2 * (kept % 100)], 2);
    }
    if (i == 1) shownDigits.Digits[0] = static_cast<char>('0' + kept);
    shownDigits.Exponent = number.Exponent;
    shownDigits.Negative = number.Negative;
    return shownDigits;
}
