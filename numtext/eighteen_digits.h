// A finite value's 18 significant decimal digits, the first step of its text.
//
// EighteenDigits(fields) is round(|v| * 10^(18 - E)) with E the one exponent that
// makes it 18 digits long, the power applied as in parsing: |v| is about
// 0.d1d2...d18 x 10^E. Zero gives Number 0. A value that rounds up to 10^18 is
// 1 and seventeen zeros one decade up.
//   1234.5 -> 123450000000000000, E 4      0.001 -> 100000000000000000, E -2
//
// Worked out in whole numbers, rounded at each step exactly as the x87 would round,
// touching no floating-point register; subnormal values and steps leaving the normal
// range take the x87, inside the number texts' floating-point scope.
// EighteenDigitsOnX87 takes the x87 for every value: the same digits, the reference
// the whole numbers are checked against.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "numtext/extended80.h"

inline constexpr int MaximumDigits = 18;

// The value's 18 significant digits as one whole number of 18 digits (none for zero),
// with |v| about 0.d1d2...d18 x 10^Exponent.
struct TEighteenDigits {
    std::uint64_t Number = 0;
    int Exponent = 0;
    bool Negative = false;
};

// round(|v| * 10^power) in whole numbers, rounded at each step as the x87 rounds and then
// to a whole number, ties to even; none where a step leaves the normal range or the
// whole number does not fit 64 bits.
inline std::optional<std::uint64_t> ScaledWhole(const TExtendedFields& normal, int power) {
    TBinary scaled = BinaryOf(normal);
    if (!Scale(scaled, power) || scaled.Exponent > 63) return std::nullopt;
    if (scaled.Exponent < -1) return 0;
    const auto dropped = static_cast<int>(63 - scaled.Exponent);
    const std::uint64_t significand = scaled.Significand;
    if (dropped == 0) return significand;
    // In [0.5, 1): a tie goes to the even 0.
    if (dropped == 64) return significand > UINT64_C(1) << 63 ? 1 : 0;
    return ShiftRightRounded(significand, dropped);
}

// An estimate within one of the exact exponent (floor(e2 * log10 2) + 1, in whole
// numbers so that no flag is raised).
inline int EstimatedExponent(const TExtendedFields& fields) {
    const std::int64_t binaryExponent =
        std::max(fields.ExponentField, 1) - ExtendedExponentBias - __builtin_clzll(fields.Significand);
    constexpr std::int64_t Log10Of2Times2To32 = 1292913986;
    return static_cast<int>((binaryExponent * Log10Of2Times2To32) >> 32) + 1;
}

// The loop settles the estimate so that the whole number has 18 digits, which also gives
// values just below a power of ten one answer; a whole number that reached 10^18 is
// written as 1 and seventeen zeros, one decade up. False where scaledWhole gives none.
template <typename TScaledWhole>
[[gnu::always_inline]] inline bool SettleEighteenDigits(TEighteenDigits& result, int exponent,
                                                        const TScaledWhole& scaledWhole) {
    constexpr std::uint64_t Smallest = WholePowerOfTen(MaximumDigits - 1);
    constexpr std::uint64_t Carried = WholePowerOfTen(MaximumDigits);
    std::uint64_t number;
    for (;;) {
        const std::optional<std::uint64_t> whole = scaledWhole(exponent);
        if (!whole) return false;
        number = *whole;
        if (number < Smallest) {
            --exponent;
        } else if (number > Carried) {
            ++exponent;
        } else {
            break;
        }
    }
    if (number == Carried) {
        number /= 10;
        ++exponent;
    }
    result.Number = number;
    result.Exponent = exponent;
    return true;
}

// |v| * 10^(18 - E) rounded to a whole number on the x87, in one scope; out of line,
// as only the ends of the range reach it.
[[gnu::noinline]] void SettleOnX87(TEighteenDigits& result, const TExtendedFields& fields);

// |v| * 10^(18 - E) rounded to a whole number: in whole numbers where every step of
// that is possible, else all on the x87.
[[gnu::always_inline]] inline TEighteenDigits EighteenDigits(const TExtendedFields& fields) {
    TEighteenDigits result;
    if (fields.ExponentField == 0 && fields.Significand == 0) return result;
    result.Negative = fields.Negative;
    if (!IsNormal(fields) ||
        !SettleEighteenDigits(result, EstimatedExponent(fields),
                              [&](int exponent) { return ScaledWhole(fields, MaximumDigits - exponent); })) {
        SettleOnX87(result, fields);
    }
    return result;
}


TEighteenDigits EighteenDigitsOnX87(const TExtendedFields& fields);
