#include "numtext/currency_pattern.h"

#include <array>
#include <cstddef>

namespace {

// Rows of the positive pattern table: [symbol before][blank between].
constexpr std::array<std::array<std::uint8_t, 2>, 2> PositivePatternRows = {{
    {1, 3},  // after:  NS, N S
    {0, 2},  // before: SN, S N
}};

// Rows of the negative pattern table: [symbol before][sep_by_space 0..2][sign_posn 0..4].
constexpr std::array<std::array<std::array<std::uint8_t, 5>, 3>, 2> NegativePatternRows = {{
    {{
        {4, 5, 7, 6, 7},      // N then S, no blank:  (NS) -NS NS- N-S NS-
        {15, 8, 10, 13, 10},  // blank by the number: (N S) -N S N S- N- S N S-
        {15, 8, 10, 13, 10},  // blank by the sign:   (N S) -N S N S- N- S N S-
    }},
    {{
        {0, 1, 3, 1, 2},      // S then N, no blank:  (SN) -SN SN- -SN S-N
        {14, 9, 11, 9, 12},   // blank by the number: (S N) -S N S N- -S N S -N
        {14, 9, 11, 9, 12},   // blank by the sign:   (S N) -S N S N- -S N S -N
    }},
}};

bool Within(int value, int last) { return value >= 0 && value <= last; }

}  // namespace

std::uint8_t PositiveCurrencyPatternOf(int symbolPrecedes, int separation) {
    if (!Within(symbolPrecedes, 1) || !Within(separation, 2)) return 0;
    return PositivePatternRows[static_cast<std::size_t>(symbolPrecedes)][separation != 0 ? 1 : 0];
}

std::uint8_t NegativeCurrencyPatternOf(int symbolPrecedes, int separation, int signPosition) {
    if (!Within(symbolPrecedes, 1) || !Within(separation, 2) || !Within(signPosition, 4)) return 0;
    return NegativePatternRows[static_cast<std::size_t>(symbolPrecedes)][static_cast<std::size_t>(separation)]
                              [static_cast<std::size_t>(signPosition)];
}
