// Decimal digits by twos and threes, for writing a number a pair or a group at a time:
// DigitPairs[2 * 7] is "07", DigitTriples[3 * 42] is "042", and LeadingDigits[42]
// holds "42" in its low bytes and the length 2 in its top byte.
#pragma once

#include <array>
#include <cstdint>

// "000", "001", ... "999", and a byte more so that the last group can be read as a
// four-byte word.
inline constexpr std::array<char, 3001> DigitTriples = [] {
    std::array<char, 3001> triples{};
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

// 0..999 without leading zeros, for the first group of a number: the digits from the
// low byte on, as a store of the word writes them, and their count in the top byte.
inline constexpr std::array<std::uint32_t, 1000> LeadingDigits = [] {
    std::array<std::uint32_t, 1000> words{};
    for (std::uint32_t n = 0; n < 1000; ++n) {
        const std::uint32_t length = n >= 100 ? 3 : n >= 10 ? 2 : 1;
        std::uint32_t word = length << 24;
        std::uint32_t rest = n;
        for (std::uint32_t at = length; at-- > 0; rest /= 10) word |= ('0' + rest % 10) << (8 * at);
        words[n] = word;
    }
    return words;
}();
