// Decimal digits by twos and threes, for writing a number a pair or a group at a time:
// DigitPairs[2 * 7] is "07", DigitTriples[3 * 42] is "042".
#pragma once

#include <array>

inline // "000", "001", ... "999".
constexpr std::array<char, 3000> DigitTriples = [] {
    std::array<char, 3000> triples{};
    for (int n = 0; n < 1000; ++n) {
        triples[static_cast<std::size_t>(3 * n)] = static_cast<char>('0' + n / 100);
        triples[static_cast<std::size_t>(3 * n + 1)] = static_cast<char>('0' + n / 10 % 10);
        triples[static_cast<std::size_t>(3 * n + 2)] = static_cast<char>('0' + n % 10);
    }
    return triples;
}();

// "00", "01", ... "99".
inline constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        pairs[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();
