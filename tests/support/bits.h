// Extended values written and compared as their bits: the 64-bit significand
// with its explicit integer bit, and the sign with the 15-bit biased exponent.
//   Extended(0x0000, 0x0000000000000001) is the smallest subnormal, 2^-16445;
//   Extended(0x7FFE, 0xFFFFFFFFFFFFFFFF) the largest finite value;
//   Extended(0x3FFF, 0x4000000000000000) an unnormal: no integer bit, exponent not zero.
#pragma once

#include <cstdint>
#include <cstring>

inline long double Extended(std::uint16_t signAndExponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The ten bytes that carry the value; the padding beyond them is not compared.
inline bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
