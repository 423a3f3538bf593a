#include "numtext/format_number_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "numtext/fp_environment.h"

namespace {

constexpr int MaximumDigits = 18;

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

// To a whole number in the current rounding mode (nearest, inside the number
// texts' floating-point scope); nearbyintl would save and restore the environment each time.
Extended80 RoundToWhole(Extended80 value) {
    __asm__("frndint" : "+t"(value));
    return value;
}

// round(|v| * 10^power) in whole numbers, rounded at each step as the x87 rounds and then
// to a whole number, ties to even; none where a step leaves the normal range or the
// whole number does not fit 64 bits.
std::optional<std::uint64_t> ScaledWhole(const TExtendedFields& normal, int power) {
    TBinary scaled = BinaryOf(normal);
    if (!Scale(scaled, power) || scaled.Exponent > 63) return std::nullopt;
    if (scaled.Exponent < -1) return 0;
    const auto dropped = static_cast<int>(63 - scaled.Exponent);
    if (dropped == 0) return scaled.Significand;
    return static_cast<std::uint64_t>(ShiftRightRounded(scaled.Significand, dropped));
}

// The value's 18 significant digits as one whole number of 18 digits (none for zero),
// with |v| about 0.d1d2...d18 x 10^Exponent.
struct TEighteenDigits {
    std::uint64_t Number = 0;
    int Exponent = 0;
    bool Negative = false;
};

TEighteenDigits EighteenDigits(Extended80 value, const TExtendedFields& fields, bool onX87) {
    TEighteenDigits result;
    if (fields.ExponentField == 0 && fields.Significand == 0) return result;
    result.Negative = fields.Negative;

    // |v| * 10^(18 - E) rounded to a whole number: in whole numbers where that is
    // possible, else on the x87, whose scope is then opened once.
    std::optional<TFloatingPointScope> scope;
    const auto scaledWhole = [&](int exponent) {
        if (!onX87 && IsNormal(fields)) {
            if (const auto whole = ScaledWhole(fields, MaximumDigits - exponent)) return *whole;
        }
        if (!scope) scope.emplace();
        const Extended80 magnitude = result.Negative ? -value : value;
        return static_cast<std::uint64_t>(RoundToWhole(ScaledOnX87(magnitude, MaximumDigits - exponent)));
    };

    // An estimate within one of the exact exponent (floor(e2 * log10 2) + 1, in whole
    // numbers so that no flag is raised); the loop settles it so that the whole number has
    // 18 digits, which also gives values just below a power of ten one answer.
    const std::int64_t binaryExponent =
        std::max(fields.ExponentField, 1) - ExtendedExponentBias - __builtin_clzll(fields.Significand);
    constexpr std::int64_t Log10Of2Times2To32 = 1292913986;
    int exponent = static_cast<int>((binaryExponent * Log10Of2Times2To32) >> 32) + 1;
    constexpr std::uint64_t Smallest = WholePowerOfTen(MaximumDigits - 1);
    constexpr std::uint64_t Carried = WholePowerOfTen(MaximumDigits);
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
    result.Number = number;
    result.Exponent = exponent;
    return result;
}

// number / 10^n for 1 <= n <= 18, each a division by a constant (a multiplication).
template <int... N>
std::uint64_t DividedByPowerOfTen(std::uint64_t number, int n, std::integer_sequence<int, N...>) {
    std::uint64_t quotient = 0;
    (void)((n == N + 1 ? (quotient = number / WholePowerOfTen(N + 1), true) : false) || ...);
    return quotient;
}

std::uint64_t DividedByPowerOfTen(std::uint64_t number, int n) {
    return DividedByPowerOfTen(number, n, std::make_integer_sequence<int, MaximumDigits>{});
}

// The digits the text shows: no more than `decimals` after the decimal mark and no more
// than `precision` in all, rounding half away from zero (up when the first digit dropped
// is 5 or more); then without trailing zeros. Worked out on the whole number, so only the
// digits shown are ever written.
TDecimalDigits ShownDigits(const TEighteenDigits& all, int precision, int decimals) {
    TDecimalDigits shownDigits;
    if (all.Number == 0) return shownDigits;
    int shown = all.Exponent + decimals;
    if (shown < 0) return shownDigits;
    shown = std::min(shown, precision);
    std::uint64_t kept = all.Number;
    int count = MaximumDigits;
    int exponent = all.Exponent;
    if (shown < MaximumDigits) {
        const int dropped = MaximumDigits - shown;
        const std::uint64_t quotient = DividedByPowerOfTen(all.Number, dropped);
        const std::uint64_t rest = all.Number - quotient * WholePowerOfTen(dropped);
        const bool roundUp = rest >= 5 * WholePowerOfTen(dropped - 1);
        kept = quotient + (roundUp ? 1 : 0);
        count = shown;
        if (kept == 0) return shownDigits;
        // A carry past the first digit, n = 0 with a first digit of 5 or more included.
        if (kept == WholePowerOfTen(shown)) {
            kept = 1;
            count = 1;
            ++exponent;
        }
    }
    while (kept % 10 == 0) {
        kept /= 10;
        --count;
    }
    shownDigits.Digits.resize(static_cast<std::size_t>(count));
    for (int i = count - 1; i >= 0; --i, kept /= 10) {
        shownDigits.Digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + kept % 10);
    }
    shownDigits.Exponent = exponent;
    shownDigits.Negative = all.Negative;
    return shownDigits;
}

char DigitAt(const TDigitString& digits, std::size_t index) {
    return index < digits.size() ? digits[index] : '0';
}

// Writes into room made beforehand: the text is one allocation, filled byte by byte.
class TTextWriter {
public:
    explicit TTextWriter(char* start) : At(start) {}
    void Put(char c) { *At++ = c; }
    void Put(std::string_view text) {
        std::memcpy(At, text.data(), text.size());
        At += text.size();
    }
    void Repeat(char c, std::size_t count) {
        std::memset(At, c, count);
        At += count;
    }
    char* End() const { return At; }

private:
    char* At;
};

void PutExponentForm(TTextWriter& text, const TDecimalDigits& number, int decimals,
                     const TRegionalSettings& settings) {
    if (number.Negative) text.Put('-');
    text.Put(number.Digits[0]);
    if (number.Digits.size() > 1) {
        text.Put(settings.DecimalMark);
        text.Put(number.Digits.View().substr(1));
    }
    text.Put('E');
    std::array<char, 8> exponent{};
    std::size_t length = 0;
    for (int e = number.Exponent - 1; e > 0; e /= 10) exponent[length++] = static_cast<char>('0' + e % 10);
    const std::size_t width = std::max<std::size_t>(decimals > 4 ? 0 : static_cast<std::size_t>(decimals), 1);
    if (length < width) text.Repeat('0', width - length);
    while (length > 0) text.Put(exponent[--length]);
}

void PutNumberBody(TTextWriter& text, const TDecimalDigits& number, int decimals, const TRegionalSettings& settings) {
    const int exponent = number.Exponent;
    if (exponent <= 0) {
        text.Put('0');
    } else {
        for (int i = 0; i < exponent; ++i) {
            if (i > 0 && (exponent - i) % 3 == 0) text.Put(settings.GroupMark);
            text.Put(DigitAt(number.Digits, static_cast<std::size_t>(i)));
        }
    }
    if (decimals > 0) {
        text.Put(settings.DecimalMark);
        const int leadingZeros = exponent < 0 ? std::min(-exponent, decimals) : 0;
        text.Repeat('0', static_cast<std::size_t>(leadingZeros));
        std::size_t next = exponent > 0 ? static_cast<std::size_t>(exponent) : 0;
        for (int i = leadingZeros; i < decimals; ++i) text.Put(DigitAt(number.Digits, next++));
    }
}

// S is the currency symbol, N the number body; every other character stands as it is.
constexpr std::array<const char*, 4> PositiveCurrencyPatterns = {"SN", "NS", "S N", "N S"};
constexpr std::array<const char*, 16> NegativeCurrencyPatterns = {
    "(SN)", "-SN", "S-N",  "SN-",  "(NS)", "-NS",  "N-S",   "NS-",
    "-N S", "-S N", "N S-", "S N-", "S -N", "N- S", "(S N)", "(N S)"};

// Room for the longest text the digits can make, so the text is one allocation: the
// exponent form, or a body of at most `precision` whole digits placed by a pattern.
std::size_t MostBytes(const TDecimalDigits& number, int precision, int decimals, const TRegionalSettings& settings) {
    if (number.Exponent > precision) return 2 + MaximumDigits + settings.DecimalMark.size() + 8;
    const auto whole = static_cast<std::size_t>(std::max(number.Exponent, 1));
    return 8 + whole + (whole / 3) * settings.GroupMark.size() + settings.DecimalMark.size() +
           static_cast<std::size_t>(decimals) + settings.CurrencySymbol.size();
}

std::string Format(Extended80 value, NumberTextStyle style, int precision, int decimals,
                   const TRegionalSettings& settings, bool onX87) {
    precision = std::clamp(precision, 2, MaximumDigits);
    decimals = std::clamp(decimals, 0, MaximumDigits);

    // Told apart by their bits: comparing a signalling NaN would raise the invalid flag.
    const TExtendedFields fields = FieldsOf(value);
    if (fields.ExponentField == ExtendedInfiniteExponentField) {
        if (fields.Significand != UINT64_C(1) << 63) return "NAN";
        return fields.Negative ? "-INF" : "INF";
    }
    // An unnormal (no integer bit, exponent not zero) is no number to the x87 either.
    if (fields.ExponentField != 0 && (fields.Significand >> 63) == 0) return "NAN";
    const TDecimalDigits number = ShownDigits(EighteenDigits(value, fields, onX87), precision, decimals);

    std::string text(MostBytes(number, precision, decimals, settings), '\0');
    TTextWriter writer(text.data());
    if (number.Exponent > precision) {
        PutExponentForm(writer, number, decimals, settings);
    } else if (style == NumberTextStyle::Number) {
        if (number.Negative) writer.Put('-');
        PutNumberBody(writer, number, decimals, settings);
    } else {
        const char* pattern =
            number.Negative ? NegativeCurrencyPatterns[std::min<std::size_t>(settings.NegativeCurrencyPattern, 15)]
                            : PositiveCurrencyPatterns[std::min<std::size_t>(settings.PositiveCurrencyPattern, 3)];
        for (const char* c = pattern; *c != '\0'; ++c) {
            if (*c == 'S') {
                writer.Put(settings.CurrencySymbol);
            } else if (*c == 'N') {
                PutNumberBody(writer, number, decimals, settings);
            } else {
                writer.Put(*c);
            }
        }
    }
    text.resize(static_cast<std::size_t>(writer.End() - text.data()));
    return text;
}

}  // namespace

std::string FormatNumberText(Extended80 value, NumberTextStyle style, int precision, int decimals,
                             const TRegionalSettings& settings) {
    return Format(value, style, precision, decimals, settings, false);
}

std::string FormatNumberTextOnX87(Extended80 value, NumberTextStyle style, int precision, int decimals,
                                  const TRegionalSettings& settings) {
    return Format(value, style, precision, decimals, settings, true);
}
