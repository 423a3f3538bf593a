/*
 * Multiplies or divides a value by a large power of ten, once in whole numbers and once in
 * floating point. Both ways split |k| into the same three parts and apply them smallest first;
 * since each step rounds, a different split or order could change the last bit.
 */
#include "numtext/extended80.h"

namespace {

// The Extended80 values nearest to the powers of ten the scaling is made of.
constexpr std::array<Extended80, 32> UnitPowers = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr std::array<Extended80, 16> Powers32 = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
// The last row, 9, covers |k| up to 5119; a larger one would index past the table.
constexpr std::array<Extended80, 10> Powers512 = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

template <std::size_t Size>
std::array<TDivisor, Size> DivisorsOf(const std::array<Extended80, Size>& values) {
    std::array<TDivisor, Size> divisors{};
    for (std::size_t i = 0; i < Size; ++i) divisors[i] = DivisorOf(BinaryOf(FieldsOf(values[i])));
    return divisors;
}

// Filled at program start, not at compile time, so a static initialiser in another source file
// must not rely on these tables.
const std::array<TDivisor, 16> Factors32 = DivisorsOf(Powers32);
const std::array<TDivisor, 10> Factors512 = DivisorsOf(Powers512);

}  // namespace

// For k = -600 the parts are 24, 2 * 32 and 1 * 512: the value is divided by 10^24, 10^64 and
// 10^512.
bool ScaleByThreeFactors(TBinary& value, long long k) {
    const auto magnitude = static_cast<unsigned long long>(k < 0 ? -k : k);
    const bool divide = k < 0;
    bool normal = true;
    const auto apply = [&](const TDivisor& factor) {
        value = divide ? Divide(value, factor) : Multiply(value, factor.Value);
        // Once false it stays false, even if a later step were back in range.
        normal = normal && InNormalRange(value);
    };
    if (magnitude == 0) return true;
    apply(NearestPowersOfTen[magnitude % 32]);
    if (const unsigned long long row = (magnitude / 32) % 16; row != 0) apply(Factors32[row]);
    if (magnitude >= 512) apply(Factors512[magnitude / 512]);
    return normal;
}

Extended80 ScaledOnX87(Extended80 value, long long k) {
    const auto magnitude = static_cast<unsigned long long>(k < 0 ? -k : k);
    // A negative k divides by the positive power, because 10^1 is exact in binary and 10^-1 is
    // not.
    const bool divide = k < 0;
    const auto apply = [&](Extended80 factor) { value = divide ? value / factor : value * factor; };
    if (magnitude == 0) return value;
    apply(UnitPowers[magnitude % 32]);
    if (const unsigned long long row = (magnitude / 32) % 16; row != 0) apply(Powers32[row]);
    if (magnitude >= 512) apply(Powers512[magnitude / 512]);
    return value;
}
