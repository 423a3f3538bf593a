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
#include <array>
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
[[gnu::always_inline]] inline std::optional<std::uint64_t> ScaledWhole(const TExtendedFields& normal, int power) {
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

// Where 10^E stands among the significands of the binade [2^e, 2^(e + 1)) whose
// values have E0 = floor(e * log10 2) + 1 digits or one more, for e from -64 to 95:
// a significand at or above it has E0 + 1 (up to the rounding the loop settles).
// In [8, 16), 10 is 1.25 x 2^3: OneDecadeUpFrom[3 - FirstTabledBinade] is 0xA000000000000000.
// log10 2 in units of 2^-32: e * it >> 32 is floor(e * log10 2) for every binade.
inline constexpr std::int64_t Log10Of2Times2To32 = 1292913986;

inline constexpr int FirstTabledBinade = -64;
inline constexpr std::array<std::uint64_t, 160> OneDecadeUpFrom = [] {
    std::array<std::uint64_t, 160> thresholds{};
    for (int at = 0; at < 160; ++at) {
        const int e = FirstTabledBinade + at;
        const int decade = static_cast<int>((e * Log10Of2Times2To32) >> 32) + 1;
        // 10^decade / 2^e * 2^63, rounded up; above 64 bits, never reached in this binade.
        unsigned __int128 ratio;
        if (decade >= 0) {
            unsigned __int128 power = 1;
            for (int i = 0; i < decade; ++i) power *= 10;
            const int shift = 63 - e;  // from 64 down to -32
            ratio = shift >= 0 ? (shift >= 64 ? power << 63 << (shift - 63) : power << shift)
                               : (power + ((static_cast<unsigned __int128>(1) << -shift) - 1)) >> -shift;
        } else {
            unsigned __int128 power = 1;
            for (int i = 0; i < -decade; ++i) power *= 10;
            // 2^(63 - e) / 10^-decade, with 63 - e from 64 to 127.
            const unsigned __int128 numerator = static_cast<unsigned __int128>(1) << (63 - e);
            ratio = (numerator + power - 1) / power;
        }
        thresholds[static_cast<std::size_t>(at)] = (ratio >> 64) != 0 ? UINT64_MAX : static_cast<std::uint64_t>(ratio);
    }
    return thresholds;
}();

// An estimate of the exact exponent (floor(e2 * log10 2) + 1, one more at or above the
// binade's power of ten), in whole numbers so that no flag is raised. Outside the
// table it may be one short; the loop that settles it then takes a second step.
inline int EstimatedExponent(const TExtendedFields& fields) {
    const int leadingZeros = __builtin_clzll(fields.Significand);
    const std::int64_t binaryExponent = std::max(fields.ExponentField, 1) - ExtendedExponentBias - leadingZeros;
    const int estimate = static_cast<int>((binaryExponent * Log10Of2Times2To32) >> 32) + 1;
    const std::uint64_t at = static_cast<std::uint64_t>(binaryExponent - FirstTabledBinade);
    if (at >= OneDecadeUpFrom.size()) return estimate;
    return estimate + static_cast<int>((fields.Significand << leadingZeros) >= OneDecadeUpFrom[at]);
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
// as only the ends of the range reach it. Returned, not written through a reference,
// so that the caller's digits can stay in registers.
[[gnu::noinline]] TEighteenDigits SettledOnX87(const TExtendedFields& fields);

// |v| * 10^(18 - E) rounded to a whole number: in whole numbers where every step of
// that is possible, else all on the x87.
[[gnu::always_inline]] inline TEighteenDigits EighteenDigits(const TExtendedFields& fields) {
    TEighteenDigits result;
    if (fields.ExponentField == 0 && fields.Significand == 0) return result;
    result.Negative = fields.Negative;
    if (!IsNormal(fields) ||
        !SettleEighteenDigits(result, EstimatedExponent(fields),
                              [&](int exponent) { return ScaledWhole(fields, MaximumDigits - exponent); })) {
        return SettledOnX87(fields);
    }
    return result;
}


TEighteenDigits EighteenDigitsOnX87(const TExtendedFields& fields);
