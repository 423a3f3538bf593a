// A 64-bit whole number divided by a power of ten, for the number texts' digits.
//
// DividedByPowerOfTen(number, n) is number / 10^n, rounded down, for 1 <= n <= 19
// and every 64-bit number:
//   DividedByPowerOfTen(123456, 3) -> 123      DividedByPowerOfTen(UINT64_MAX, 19) -> 1
#pragma once

#include <array>
#include <cstdint>

#include "numtext/extended80.h"

// number / 10^n for 1 <= n <= 19 and every 64-bit number, by one multiplication with
// no branch (Granlund and Montgomery, "Division by invariant integers using
// multiplication", figure 4.1): a jump to a division by each constant mispredicts
// where n changes from one value to the next.
struct TDivisionByPowerOfTen {
    std::uint64_t Multiplier;  // floor(2^64 * (2^l - 10^n) / 10^n) + 1, l = ceil(log2 10^n)
    int Shift;                 // l - 1
};

inline constexpr std::array<TDivisionByPowerOfTen, 20> DivisionsByPowersOfTen = [] {
    std::array<TDivisionByPowerOfTen, 20> divisions{};
    for (std::size_t n = 1; n < divisions.size(); ++n) {
        const unsigned __int128 divisor = WholePowersOfTen[n];
        int l = 0;
        while ((static_cast<unsigned __int128>(1) << l) < divisor) ++l;
        const unsigned __int128 excess = (static_cast<unsigned __int128>(1) << l) - divisor;
        divisions[n] = {static_cast<std::uint64_t>((excess << 64) / divisor + 1), l - 1};
    }
    return divisions;
}();

constexpr std::uint64_t DividedByPowerOfTen(std::uint64_t number, int n) {
    const TDivisionByPowerOfTen& division = DivisionsByPowersOfTen[static_cast<std::size_t>(n)];
    const auto high = static_cast<std::uint64_t>((static_cast<unsigned __int128>(division.Multiplier) * number) >> 64);
    return (high + ((number - high) >> 1)) >> division.Shift;
}

// Checked where an error would show first: either side of each multiple of 10^n near
// the ends of the range.
constexpr bool DividesAtTheEdges() {
    for (int n = 1; n < 20; ++n) {
        const std::uint64_t divisor = WholePowerOfTen(n);
        for (const std::uint64_t multiple : {divisor, 2 * divisor, UINT64_MAX / divisor * divisor}) {
            for (const std::uint64_t number : {multiple - 1, multiple, multiple + 1}) {
                if (DividedByPowerOfTen(number, n) != number / divisor) return false;
            }
        }
        if (DividedByPowerOfTen(UINT64_MAX, n) != UINT64_MAX / divisor) return false;
    }
    return true;
}
static_assert(DividesAtTheEdges());

