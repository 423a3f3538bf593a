#include "numtext/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "numtext/exceptions.h"
#include "numtext/fp_environment.h"

namespace {

// The Extended80 values nearest to the powers of ten the scaling is made of.
constexpr std::array<Extended80, 32> UnitPowers = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr std::array<Extended80, 16> Powers32 = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
constexpr std::array<Extended80, 10> Powers512 = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

// Below this the scaled value is zero; every caller stays above it otherwise.
constexpr long long ScaleFloor = -5120;

// v * 10^k (or v / 10^-k) through up to three factors, each step rounded to Extended80.
// |k| must be below 5120.
Extended80 ScaleByPowerOfTen(Extended80 v, long long k) {
    const auto magnitude = static_cast<unsigned long long>(k < 0 ? -k : k);
    const bool divide = k < 0;
    const auto apply = [&](Extended80 factor) { v = divide ? v / factor : v * factor; };
    if (magnitude == 0) return v;
    apply(UnitPowers[magnitude % 32]);
    if (const unsigned long long row = (magnitude / 32) % 16; row != 0) apply(Powers32[row]);
    if (magnitude >= 512) apply(Powers512[magnitude / 512]);
    return v;
}

// To a whole number in the current rounding mode (nearest, inside the number
// texts' floating-point scope); nearbyintl would save and restore the environment each time.
Extended80 RoundToWhole(Extended80 value) {
    __asm__("frndint" : "+t"(value));
    return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RejectNumberText(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

constexpr int MaximumDigits = 18;
constexpr int ExponentStop = 500;

// Whether value * 10 + digit stays below 2^64.
bool FitsAnotherDigit(std::uint64_t value, std::uint64_t digit) {
    constexpr std::uint64_t Limit = UINT64_MAX / 10;  // 1844674407370955161, and UINT64_MAX ends in 5
    return value < Limit || (value == Limit && digit <= UINT64_MAX % 10);
}

// The pieces of an accepted text; the digit runs point into the text. While the
// mantissa's digits fit 64 bits they are also gathered as a whole number.
struct TNumberTextParts {
    bool Negative = false;
    std::string_view Whole;
    std::string_view Fraction;
    int Exponent = 0;
    std::uint64_t Digits = 0;
    bool DigitsFit = true;
};

std::optional<TNumberTextParts> MatchNumberText(const std::string& text, const std::string& mark) {
    const std::string_view all = text;
    const std::size_t size = all.size();
    std::size_t at = 0;
    TNumberTextParts parts;
    const auto skipBlanks = [&] {
        while (at < size && all[at] == ' ') ++at;
    };
    const auto takeDigits = [&] {
        const std::size_t begin = at;
        for (; at < size && IsDigit(all[at]); ++at) {
            const auto digit = static_cast<std::uint64_t>(all[at] - '0');
            parts.DigitsFit = parts.DigitsFit && FitsAnotherDigit(parts.Digits, digit);
            if (parts.DigitsFit) parts.Digits = parts.Digits * 10 + digit;
        }
        return all.substr(begin, at - begin);
    };
    const auto markAt = [&] {
        if (mark.size() == 1) return at < size && all[at] == mark[0];
        return !mark.empty() && all.compare(at, mark.size(), mark) == 0;
    };

    skipBlanks();
    if (at < size && (all[at] == '+' || all[at] == '-')) parts.Negative = all[at++] == '-';
    parts.Whole = takeDigits();
    bool markSeen = false;
    if (markAt()) {
        at += mark.size();
        markSeen = true;
        parts.Fraction = takeDigits();
    }
    if (parts.Whole.empty() && !markSeen) return std::nullopt;

    if (at < size && (all[at] == 'E' || all[at] == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (at < size && (all[at] == '+' || all[at] == '-')) negativeExponent = all[at++] == '-';
        for (; at < size && IsDigit(all[at]) && parts.Exponent < ExponentStop; ++at) {
            parts.Exponent = parts.Exponent * 10 + (all[at] - '0');
        }
        if (negativeExponent) parts.Exponent = -parts.Exponent;
    }
    skipBlanks();
    if (at != size) return std::nullopt;
    return parts;
}

// V digit by digit: V = V * 10, V = V + d, each rounded to Extended80. While V is below
// 2^64 both steps are exact, so whole-number arithmetic gives the same V, only faster.
Extended80 AccumulateDigits(const TNumberTextParts& parts) {
    if (parts.DigitsFit) return static_cast<Extended80>(parts.Digits);
    std::uint64_t whole = 0;
    bool exact = true;
    Extended80 value = 0;
    for (const std::string_view run : {parts.Whole, parts.Fraction}) {
        for (const char c : run) {
            const auto digit = static_cast<unsigned>(c - '0');
            if (exact) {
                if (FitsAnotherDigit(whole, static_cast<std::uint64_t>(digit))) {
                    whole = whole * 10 + digit;
                    continue;
                }
                exact = false;
                value = static_cast<Extended80>(whole);
            }
            // Out of range stays out of range; the text will be refused.
            if (std::isinf(value)) return value;
            value = value * 10;
            value = value + digit;
        }
    }
    return value;
}

// With a whole-number V below 2^64 and |k| <= 18, scaling is one multiplication or
// division by an exact power of ten, rounded once to Extended80. Done here in whole
// numbers, rounding to nearest with ties to even exactly as the x87 would, and with
// no floating-point instruction, so the environment is not touched at all.
constexpr long long MaximumExactScale = 18;

// 10^0 .. 10^19, every power of ten below 2^64.
constexpr std::array<std::uint64_t, 20> WholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

int BitLength(unsigned __int128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(value);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// A value significand * 2^Scale with a 64-bit significand whose top bit is set.
struct TBinaryParts {
    std::uint64_t Significand;
    int Scale;
};

// The bits of an Extended80: the significand with its explicit integer bit, then
// sign and biased exponent.
struct TExtendedBits {
    std::uint64_t Significand;
    std::uint16_t SignAndExponent;
};

constexpr int ExponentBias = 16383;

// The Extended80 whose significand is `significand` (top bit set) times 2^(exponent - 63).
Extended80 FromParts(std::uint64_t significand, int exponent) {
    const TExtendedBits bits{significand, static_cast<std::uint16_t>(exponent + ExponentBias)};
    Extended80 value = 0;
    std::memcpy(&value, &bits, 10);
    return value;
}

// value / 2^dropped (dropped >= 1) rounded to nearest, ties to even; `sticky` tells of
// non-zero bits below those of value.
unsigned __int128 ShiftRightRounded(unsigned __int128 value, int dropped, bool sticky) {
    const unsigned __int128 one = 1;
    const unsigned __int128 kept = value >> dropped;
    const unsigned __int128 rest = value & ((one << dropped) - 1);
    const unsigned __int128 half = one << (dropped - 1);
    return kept + ((rest > half || (rest == half && (sticky || (kept & 1) != 0))) ? 1 : 0);
}

// quotient + f (0 <= f < 1, `remainderNonZero` telling whether f > 0) rounded to 64
// significant bits, to nearest with ties to even; a quotient of 64 bits or less must be exact.
TBinaryParts RoundTo64Bits(unsigned __int128 quotient, bool remainderNonZero) {
    const int length = BitLength(quotient);
    if (length <= 64) return {static_cast<std::uint64_t>(quotient << (64 - length)), length - 64};
    const int dropped = length - 64;
    const unsigned __int128 significand = ShiftRightRounded(quotient, dropped, remainderNonZero);
    // Rounding up may carry into a 65th bit: 2^64 is 2^63 one place up.
    if ((significand >> 64) != 0) return {UINT64_C(1) << 63, dropped + 1};
    return {static_cast<std::uint64_t>(significand), dropped};
}

// The same, times 2^binaryScale, as an Extended80 (the range is the caller's to keep).
Extended80 RoundToExtended(unsigned __int128 quotient, bool remainderNonZero, int binaryScale) {
    const TBinaryParts parts = RoundTo64Bits(quotient, remainderNonZero);
    return FromParts(parts.Significand, binaryScale + parts.Scale + 63);
}

// A 128-bit number divided by a 64-bit one whose quotient fits 64 bits (the high half
// below the divisor): one hardware division, where the library's 128-bit division is slower.
std::uint64_t DivideToWhole(unsigned __int128 numerator, std::uint64_t divisor, std::uint64_t& remainder) {
    std::uint64_t quotient;
    __asm__("divq %[divisor]"
            : "=a"(quotient), "=d"(remainder)
            : "a"(static_cast<std::uint64_t>(numerator)), "d"(static_cast<std::uint64_t>(numerator >> 64)),
              [divisor] "rm"(divisor)
            : "cc");
    return quotient;
}

Extended80 ExactlyScaled(std::uint64_t digits, long long scale) {
    if (digits == 0) return 0;
    const std::uint64_t power = WholePowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    if (scale >= 0) return RoundToExtended(static_cast<unsigned __int128>(digits) * power, false, 0);
    // Shifted so that the quotient has exactly 64 bits: 63 + lp - lv places (bit lengths) when the digits'
    // leading bits are at least the power's, one more otherwise. The remainder then decides
    // the rounding: up when it is above half the power, or half with an odd quotient.
    const int digitZeros = __builtin_clzll(digits);
    const int powerZeros = __builtin_clzll(power);
    int shift = 63 + digitZeros - powerZeros;
    if ((digits << digitZeros) < (power << powerZeros)) ++shift;
    std::uint64_t remainder;
    std::uint64_t quotient = DivideToWhole(static_cast<unsigned __int128>(digits) << shift, power, remainder);
    if (remainder > power - remainder || (remainder == power - remainder && (quotient & 1) != 0)) {
        if (++quotient == 0) {
            quotient = UINT64_C(1) << 63;
            --shift;
        }
    }
    return FromParts(quotient, 63 - shift);
}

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

// The fields of an Extended80, read from its bits without any floating-point instruction.
struct TExtendedFields {
    std::uint64_t Significand;
    int ExponentField;
    bool Negative;
};

TExtendedFields FieldsOf(Extended80 value) {
    TExtendedBits bits{};
    std::memcpy(&bits, &value, 10);
    return {bits.Significand, bits.SignAndExponent & 0x7FFF, (bits.SignAndExponent & 0x8000) != 0};
}

constexpr int InfiniteExponentField = 0x7FFF;

bool IsNormal(const TExtendedFields& fields) {
    return fields.ExponentField != 0 && fields.ExponentField != InfiniteExponentField &&
           (fields.Significand >> 63) != 0;
}

// round(round64(|v| * 10^power)), the two roundings to nearest with ties to even that the
// x87 makes of the product and of frndint, done in whole numbers; for a normal value and
// 0 <= power <= 19 only, and only while the result fits 64 bits.
std::optional<std::uint64_t> ExactlyScaledWhole(const TExtendedFields& fields, int power) {
    if (power < 0 || power >= static_cast<int>(WholePowersOfTen.size())) return std::nullopt;
    const TBinaryParts product = RoundTo64Bits(
        static_cast<unsigned __int128>(fields.Significand) * WholePowersOfTen[static_cast<std::size_t>(power)], false);
    const int scale = product.Scale + fields.ExponentField - ExponentBias - 63;
    if (scale > 0) return std::nullopt;
    if (scale == 0) return product.Significand;
    if (scale < -64) return 0;
    return static_cast<std::uint64_t>(ShiftRightRounded(product.Significand, -scale, false));
}

TDecimalDigits EighteenDigits(Extended80 value, const TExtendedFields& fields) {
    TDecimalDigits result;
    if (fields.ExponentField == 0 && fields.Significand == 0) return result;
    result.Negative = fields.Negative;

    // |v| * 10^(18 - E) rounded to a whole number: exactly in whole numbers where that is
    // possible, else on the x87, whose scope is then opened once.
    std::optional<TFloatingPointScope> scope;
    const Extended80 magnitude = result.Negative ? -value : value;
    const auto scaledWhole = [&](int exponent) {
        if (IsNormal(fields)) {
            if (const auto whole = ExactlyScaledWhole(fields, MaximumDigits - exponent)) return *whole;
        }
        if (!scope) scope.emplace();
        return static_cast<std::uint64_t>(RoundToWhole(ScaleByPowerOfTen(magnitude, MaximumDigits - exponent)));
    };

    // An estimate within one of the exact exponent (floor(e2 * log10 2) + 1, in whole
    // numbers so that no flag is raised); the loop settles it so that the whole number has
    // 18 digits, which also gives values just below a power of ten one answer.
    const std::int64_t binaryExponent =
        std::max(fields.ExponentField, 1) - ExponentBias - __builtin_clzll(fields.Significand);
    constexpr std::int64_t Log10Of2Times2To32 = 1292913986;
    int exponent = static_cast<int>((binaryExponent * Log10Of2Times2To32) >> 32) + 1;
    constexpr std::uint64_t Smallest = WholePowersOfTen[MaximumDigits - 1];
    constexpr std::uint64_t Carried = WholePowersOfTen[MaximumDigits];
    std::uint64_t number;
    for (;;) {
        number = scaledWhole(exponent);
        if (number < Smallest) {
            --exponent;
        } else if (number > Carried) {
            ++exponent;
        } else {
            break;
        }
    }
    // A whole number that reached 10^18 is written as 1 and seventeen zeros, one decade up.
    if (number == Carried) {
        number /= 10;
        ++exponent;
    }
    result.Digits.resize(MaximumDigits);
    for (int i = MaximumDigits - 1; i >= 0; --i, number /= 10) {
        result.Digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + number % 10);
    }
    result.Exponent = exponent;
    return result;
}

// Keeps the digits the text shows: no more than `decimals` after the decimal mark and no
// more than `precision` in all, rounding half away from zero; then drops trailing zeros.
void KeepShownDigits(TDecimalDigits& number, int precision, int decimals) {
    if (number.Digits.empty()) return;
    const auto countAsZero = [&] { number = TDecimalDigits{}; };
    int shown = number.Exponent + decimals;
    if (shown < 0) return countAsZero();
    shown = std::min(shown, precision);
    if (shown < MaximumDigits) {
        TDigitString& digits = number.Digits;
        const bool roundUp = digits[static_cast<std::size_t>(shown)] >= '5';
        if (shown == 0 && !roundUp) return countAsZero();
        digits.resize(static_cast<std::size_t>(shown));
        bool carryPastFirst = roundUp;
        for (std::size_t i = digits.size(); roundUp && i-- > 0;) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                carryPastFirst = false;
                break;
            }
        }
        if (carryPastFirst) {
            digits[0] = '1';
            digits.resize(1);
            ++number.Exponent;
        }
    }
    std::size_t length = number.Digits.size();
    while (length > 0 && number.Digits[length - 1] == '0') --length;
    number.Digits.resize(length);
}

char DigitAt(const TDigitString& digits, std::size_t index) {
    return index < digits.size() ? digits[index] : '0';
}

std::string ExponentForm(const TDecimalDigits& number, int decimals, const TRegionalSettings& settings) {
    std::string text = number.Negative ? "-" : "";
    text += number.Digits[0];
    if (number.Digits.size() > 1) {
        text += settings.DecimalMark;
        text.append(number.Digits.View().substr(1));
    }
    text += 'E';
    std::string exponent;
    for (int e = number.Exponent - 1; e > 0; e /= 10) exponent.insert(exponent.begin(), static_cast<char>('0' + e % 10));
    const std::size_t width = std::max<std::size_t>(decimals > 4 ? 0 : static_cast<std::size_t>(decimals), 1);
    if (exponent.size() < width) exponent.insert(0, width - exponent.size(), '0');
    return text + exponent;
}

std::string NumberBody(const TDecimalDigits& number, int decimals, const TRegionalSettings& settings) {
    std::string body;
    const int exponent = number.Exponent;
    if (exponent <= 0) {
        body = "0";
    } else {
        for (int i = 0; i < exponent; ++i) {
            if (i > 0 && (exponent - i) % 3 == 0) body += settings.GroupMark;
            body += DigitAt(number.Digits, static_cast<std::size_t>(i));
        }
    }
    if (decimals > 0) {
        body += settings.DecimalMark;
        const int leadingZeros = exponent < 0 ? std::min(-exponent, decimals) : 0;
        body.append(static_cast<std::size_t>(leadingZeros), '0');
        std::size_t next = exponent > 0 ? static_cast<std::size_t>(exponent) : 0;
        for (int i = leadingZeros; i < decimals; ++i) body += DigitAt(number.Digits, next++);
    }
    return body;
}

// S is the currency symbol, N the number body; every other character stands as it is.
constexpr std::array<const char*, 4> PositiveCurrencyPatterns = {"SN", "NS", "S N", "N S"};
constexpr std::array<const char*, 16> NegativeCurrencyPatterns = {
    "(SN)", "-SN", "S-N",  "SN-",  "(NS)", "-NS",  "N-S",   "NS-",
    "-N S", "-S N", "N S-", "S N-", "S -N", "N- S", "(S N)", "(N S)"};

std::string ApplyCurrencyPattern(const char* pattern, const std::string& body, const std::string& symbol) {
    std::string text;
    for (const char* c = pattern; *c != '\0'; ++c) {
        if (*c == 'S') {
            text += symbol;
        } else if (*c == 'N') {
            text += body;
        } else {
            text += *c;
        }
    }
    return text;
}

}  // namespace

Extended80 ParseNumberText(const std::string& text, const TRegionalSettings& settings) {
    const std::optional<TNumberTextParts> parts = MatchNumberText(text, settings.DecimalMark);
    if (!parts) RejectNumberText(text);
    const long long scale = parts->Exponent - static_cast<long long>(parts->Fraction.size());

    Extended80 value;
    if (parts->DigitsFit && scale >= -MaximumExactScale && scale <= MaximumExactScale) {
        value = ExactlyScaled(parts->Digits, scale);
    } else {
        const TFloatingPointScope scope;
        value = AccumulateDigits(*parts);
        if (std::isinf(value)) RejectNumberText(text);
        value = scale <= ScaleFloor ? 0 : ScaleByPowerOfTen(value, scale);
        if (std::isinf(value)) RejectNumberText(text);
    }
    return parts->Negative ? -value : value;
}

std::string FormatNumberText(Extended80 value, NumberTextStyle style, int precision, int decimals,
                             const TRegionalSettings& settings) {
    precision = std::clamp(precision, 2, MaximumDigits);
    decimals = std::clamp(decimals, 0, MaximumDigits);

    // Told apart by their bits: comparing a signalling NaN would raise the invalid flag.
    const TExtendedFields fields = FieldsOf(value);
    if (fields.ExponentField == InfiniteExponentField) {
        if (fields.Significand != UINT64_C(1) << 63) return "NAN";
        return fields.Negative ? "-INF" : "INF";
    }
    // An unnormal (no integer bit, exponent not zero) is no number to the x87 either.
    if (fields.ExponentField != 0 && (fields.Significand >> 63) == 0) return "NAN";
    TDecimalDigits number = EighteenDigits(value, fields);
    KeepShownDigits(number, precision, decimals);
    if (number.Digits.empty()) number = TDecimalDigits{};
    if (number.Exponent > precision) return ExponentForm(number, decimals, settings);

    const std::string body = NumberBody(number, decimals, settings);
    if (style == NumberTextStyle::Number) return number.Negative ? "-" + body : body;
    const char* pattern =
        number.Negative ? NegativeCurrencyPatterns[std::min<std::size_t>(settings.NegativeCurrencyPattern, 15)]
                        : PositiveCurrencyPatterns[std::min<std::size_t>(settings.PositiveCurrencyPattern, 3)];
    return ApplyCurrencyPattern(pattern, body, settings.CurrencySymbol);
}
