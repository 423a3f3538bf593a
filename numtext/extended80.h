// The 80-bit extended format of the x87 and its arithmetic in whole numbers.
//
// Extended80 is the x87's format: 1 sign bit, a 15-bit exponent biased by
// 16383, a 64-bit significand with an explicit integer bit. Every step of the
// number texts is rounded to it, to nearest with ties to even; the x87 does
// that in hardware, but only inside a floating-point environment that has to
// be saved and restored. TBinary does the same steps in whole numbers, exactly
// as the x87 rounds them, and touches no floating-point register at all, as
// long as every result stays in the normal range (callers fall back to the
// x87 where it would not).
//
// A TBinary is Significand * 2^(Exponent - 63) with the top bit of Significand
// set: one is {2^63, 0}, ten is {0xA000000000000000, 3}, 0.75 is {0xC000000000000000, -1}.
//   Multiply({2^63 + 1, 0}, {2^63 + 1, 0}) is {2^63 + 2, 0}: (1 + 2^-63)^2 rounded
//   to 64 bits drops the 2^-126 below the last place.
//   Divide(one, DivisorOf({0xC000000000000000, 1})) (one by three) is {0xAAAAAAAAAAAAAAAB, -2}:
//   the quotient 0.0101... rounded up in its 64th bit.
//   Scale(ten, -1) makes it one: 10 / 10^1, one exact step.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

using Extended80 = long double;
static_assert(std::numeric_limits<Extended80>::digits == 64,
              "Extended80 must be the 80-bit extended format with a 64-bit significand");

inline constexpr int ExtendedExponentBias = 16383;
inline constexpr int ExtendedInfiniteExponentField = 0x7FFF;

// The fields of an Extended80, read from its bits without a floating-point instruction.
struct TExtendedFields {
    std::uint64_t Significand;
    int ExponentField;  // biased, 0 to 0x7FFF
    bool Negative;
};

// The bits an Extended80 is stored in: the significand, then sign and biased exponent.
struct TExtendedBits {
    std::uint64_t Significand;
    std::uint16_t SignAndExponent;
};

inline TExtendedFields FieldsOf(Extended80 value) {
    TExtendedBits bits{};
    std::memcpy(&bits, &value, 10);
    return {bits.Significand, bits.SignAndExponent & 0x7FFF, (bits.SignAndExponent & 0x8000) != 0};
}

// The fields of a double widened to Extended80, which is exact, read from the double's
// bits: a subnormal double is a normal Extended80, and a NaN keeps its payload.
inline TExtendedFields FieldsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((UINT64_C(1) << 52) - 1);
    constexpr std::uint64_t IntegerBit = UINT64_C(1) << 63;
    if (exponent == 0x7FF) return {IntegerBit | fraction << 11, ExtendedInfiniteExponentField, negative};
    if (exponent == 0) {
        if (fraction == 0) return {0, 0, negative};
        const int zeros = __builtin_clzll(fraction);
        return {fraction << zeros, ExtendedExponentBias - 1074 + 63 - zeros, negative};
    }
    return {IntegerBit | fraction << 11, exponent - 1023 + ExtendedExponentBias, negative};
}

// The Extended80 with these fields.
inline Extended80 ExtendedOf(const TExtendedFields& fields) {
    const TExtendedBits bits{fields.Significand,
                             static_cast<std::uint16_t>((fields.Negative ? 0x8000 : 0) | fields.ExponentField)};
    Extended80 value;
    std::memcpy(&value, &bits, 10);
    return value;
}

// A normal value: exponent field neither 0 nor all ones, integer bit set.
inline bool IsNormal(const TExtendedFields& fields) {
    return fields.ExponentField != 0 && fields.ExponentField != ExtendedInfiniteExponentField &&
           (fields.Significand >> 63) != 0;
}

// Two 64-bit words, so that a value travels in registers, never through memory.
struct TBinary {
    std::uint64_t Significand;  // top bit set
    std::int64_t Exponent;      // unbiased exponent of the top bit
};

// The magnitude of a normal value.
inline TBinary BinaryOf(const TExtendedFields& normal) {
    return {normal.Significand, normal.ExponentField - ExtendedExponentBias};
}

// A whole number other than 0, exactly.
constexpr TBinary BinaryOf(std::uint64_t whole) {
    const int zeros = __builtin_clzll(whole);
    return {whole << zeros, 63 - zeros};
}

// Whether the value is a normal Extended80: its biased exponent is 1 to 0x7FFE.
inline bool InNormalRange(const TBinary& value) {
    const std::int64_t field = value.Exponent + ExtendedExponentBias;
    return field >= 1 && field < ExtendedInfiniteExponentField;
}

// The Extended80 of a value in the normal range, with the sign given, written as its
// ten bytes: no x87 load or store on the way, and no copy of them on the stack, which
// would give the caller a stack canary to set and check.
inline void StoreExtended(const TBinary& value, bool negative, Extended80& target) {
    const auto signAndExponent =
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (value.Exponent + ExtendedExponentBias));
    auto* const bytes = reinterpret_cast<unsigned char*>(&target);
    std::memcpy(bytes, &value.Significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
}

constexpr int BitLength(unsigned __int128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(value);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// value / 2^dropped rounded to nearest, ties to even, for 1 <= dropped below the width
// of the whole number (64 or 128 bits).
template <typename TWhole>
constexpr TWhole ShiftRightRounded(TWhole value, int dropped) {
    const TWhole one = 1;
    const TWhole kept = value >> dropped;
    const TWhole rest = value & ((one << dropped) - 1);
    const TWhole half = one << (dropped - 1);
    return kept + (static_cast<TWhole>(rest > half) | (static_cast<TWhole>(rest == half) & kept & one));
}

// A whole number below 2^128 rounded to 64 significant bits, to nearest with ties
// to even, as Significand * 2^Scale.
struct TRounded64 {
    std::uint64_t Significand;
    int Scale;
};

constexpr TRounded64 RoundTo64Bits(unsigned __int128 whole) {
    const int length = BitLength(whole);
    if (length <= 64) return {static_cast<std::uint64_t>(whole << (64 - length)), length - 64};
    const int dropped = length - 64;
    const unsigned __int128 significand = ShiftRightRounded(whole, dropped);
    // Rounding up may carry into a 65th bit: 2^64 is 2^63 one place up.
    if ((significand >> 64) != 0) return {UINT64_C(1) << 63, dropped + 1};
    return {static_cast<std::uint64_t>(significand), dropped};
}

// Products and quotients rounded to 64 significant bits, to nearest with ties to
// even, as the x87 rounds them; the exponent is not checked.
// The product of two significands has 127 or 128 bits; the bits below the top 64 are
// compared with half the last place as one 64-bit word.
constexpr TBinary Multiply(const TBinary& a, const TBinary& b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a.Significand) * b.Significand;
    const auto high = static_cast<std::uint64_t>(product >> 64);
    const auto low = static_cast<std::uint64_t>(product);
    const bool full = (high >> 63) != 0;
    std::uint64_t significand = full ? high : (high << 1 | low >> 63);
    const std::uint64_t rest = full ? low : low << 1;
    std::int64_t exponent = a.Exponent + b.Exponent + (full ? 1 : 0);
    constexpr std::uint64_t Half = UINT64_C(1) << 63;
    // The rounding as a sum, not a branch: it goes either way as often as not.
    significand += static_cast<std::uint64_t>(rest > Half) | (static_cast<std::uint64_t>(rest == Half) & significand);
    if (significand == 0) [[unlikely]] {
        significand = Half;
        ++exponent;
    }
    return {significand, exponent};
}

// A divisor with its reciprocal floor((2^128 - 1) / d) - 2^64, which turns the division
// into two multiplications (Moeller and Granlund, "Improved division by invariant integers").
struct TDivisor {
    TBinary Value;
    std::uint64_t Reciprocal;
};

constexpr TDivisor DivisorOf(const TBinary& value) {
    const unsigned __int128 all = ~static_cast<unsigned __int128>(0);
    return {value, static_cast<std::uint64_t>(all / value.Significand)};
}

// Divide, with the quotient and remainder of the significands by the reciprocal.
// Without a branch on the data: a mix of lengths made each test a coin toss for the
// branch predictor (the shift, the first correction and the rounding mispredicted a
// third to a half of the time); the second correction is rare and stays a branch.
constexpr TBinary Divide(const TBinary& a, const TDivisor& divisor) {
    const std::uint64_t d = divisor.Value.Significand;
    const auto larger = static_cast<std::uint64_t>(a.Significand >= d);  // then shifted by 63, not 64
    const std::uint64_t high = a.Significand >> larger;
    const std::uint64_t low = (a.Significand << 63) & (0 - larger);
    const unsigned __int128 estimate =
        static_cast<unsigned __int128>(divisor.Reciprocal) * high + (static_cast<unsigned __int128>(high) << 64 | low);
    std::uint64_t quotient = static_cast<std::uint64_t>(estimate >> 64) + 1;
    std::uint64_t remainder = low - quotient * d;
    const std::uint64_t over = 0 - static_cast<std::uint64_t>(remainder > static_cast<std::uint64_t>(estimate));
    quotient += over;  // minus one where over
    remainder += d & over;
    if (remainder >= d) [[unlikely]] {
        ++quotient;
        remainder -= d;
    }
    std::int64_t exponent = a.Exponent - divisor.Value.Exponent - 1 + static_cast<std::int64_t>(larger);
    const std::uint64_t rest = d - remainder;
    quotient += static_cast<std::uint64_t>(remainder > rest) | (static_cast<std::uint64_t>(remainder == rest) & quotient);
    if (quotient == 0) [[unlikely]] {
        quotient = UINT64_C(1) << 63;
        ++exponent;
    }
    return {quotient, exponent};
}

// 10^0 .. 10^19, every power of ten below 2^64, as a table: the formatting's rounding
// looks them up for each text.
inline constexpr std::array<std::uint64_t, 20> WholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

constexpr std::uint64_t WholePowerOfTen(int n) { return WholePowersOfTen[static_cast<std::size_t>(n)]; }

// The Extended80 nearest to 10^n, 0 <= n < 32: 5^n rounded to 64 bits, times 2^n.
constexpr TBinary NearestPowerOfTen(int n) {
    unsigned __int128 five = 1;
    for (int i = 0; i < n; ++i) five *= 5;
    const TRounded64 rounded = RoundTo64Bits(five);
    const TBinary significand = BinaryOf(rounded.Significand);
    return {significand.Significand, significand.Exponent + rounded.Scale + n};
}

// value * 10^k (or value / 10^-k) by the three factors the number texts use:
// 10^(|k| mod 32), then 10^(32 * (|k| / 32 mod 16)) when that is not 1, then
// 10^(512 * (|k| / 512)) when |k| >= 512, each the Extended80 nearest to the power
// and each step rounded. False, and the value undefined, when a step leaves the
// normal range. |k| < 5120.
bool ScaleByThreeFactors(TBinary& value, long long k);

inline constexpr std::array<TDivisor, 32> NearestPowersOfTen = [] {
    std::array<TDivisor, 32> powers{};
    for (int n = 0; n < 32; ++n) powers[static_cast<std::size_t>(n)] = DivisorOf(NearestPowerOfTen(n));
    return powers;
}();

inline bool Scale(TBinary& value, long long k) {
    if (k == 0) return true;
    if (k > -32 && k < 32) {
        const TDivisor& factor = NearestPowersOfTen[static_cast<std::size_t>(k < 0 ? -k : k)];
        value = k < 0 ? Divide(value, factor) : Multiply(value, factor.Value);
        return InNormalRange(value);
    }
    return ScaleByThreeFactors(value, k);
}

// The same on the x87, in its current environment: the reference for Scale, and
// what runs where Scale fails.
Extended80 ScaledOnX87(Extended80 value, long long k);
