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

// "000", "001", ... "999".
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
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        pairs[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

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
    const std::uint64_t significand = scaled.Significand;
    if (dropped == 0) return significand;
    // In [0.5, 1): a tie goes to the even 0.
    if (dropped == 64) return significand > UINT64_C(1) << 63 ? 1 : 0;
    return ShiftRightRounded(significand, dropped);
}

// The value's 18 significant digits as one whole number of 18 digits (none for zero),
// with |v| about 0.d1d2...d18 x 10^Exponent.
struct TEighteenDigits {
    std::uint64_t Number = 0;
    int Exponent = 0;
    bool Negative = false;
};

// An estimate within one of the exact exponent (floor(e2 * log10 2) + 1, in whole
// numbers so that no flag is raised).
int EstimatedExponent(const TExtendedFields& fields) {
    const std::int64_t binaryExponent =
        std::max(fields.ExponentField, 1) - ExtendedExponentBias - __builtin_clzll(fields.Significand);
    constexpr std::int64_t Log10Of2Times2To32 = 1292913986;
    return static_cast<int>((binaryExponent * Log10Of2Times2To32) >> 32) + 1;
}

// The loop settles the estimate so that the whole number has 18 digits, which also gives
// values just below a power of ten one answer; a whole number that reached 10^18 is
// written as 1 and seventeen zeros, one decade up. False where scaledWhole gives none.
template <typename TScaledWhole>
bool SettleEighteenDigits(TEighteenDigits& result, int exponent, const TScaledWhole& scaledWhole) {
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

// |v| * 10^(18 - E) rounded to a whole number on the x87, in one scope.
[[gnu::noinline]] void EighteenDigitsOnX87(TEighteenDigits& result, const TExtendedFields& fields) {
    const TFloatingPointScope scope;
    const Extended80 magnitude = ExtendedOf({fields.Significand, fields.ExponentField, false});
    SettleEighteenDigits(result, EstimatedExponent(fields), [&](int exponent) -> std::optional<std::uint64_t> {
        return static_cast<std::uint64_t>(RoundToWhole(ScaledOnX87(magnitude, MaximumDigits - exponent)));
    });
}

// |v| * 10^(18 - E) rounded to a whole number: in whole numbers where every step of
// that is possible, else all on the x87.
TEighteenDigits EighteenDigits(const TExtendedFields& fields, bool onX87) {
    TEighteenDigits result;
    if (fields.ExponentField == 0 && fields.Significand == 0) return result;
    result.Negative = fields.Negative;
    if (onX87 || !IsNormal(fields) ||
        !SettleEighteenDigits(result, EstimatedExponent(fields),
                              [&](int exponent) { return ScaledWhole(fields, MaximumDigits - exponent); })) {
        EighteenDigitsOnX87(result, fields);
    }
    return result;
}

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

// The digits the text shows: no more than `decimals` after the decimal mark and no more
// than `precision` in all, rounding half away from zero (up when the first digit dropped
// is 5 or more). Worked out on the whole number, so only the digits shown are ever
// written: |v| is about 0.Kept x 10^Exponent, Kept of Count digits; Kept 0 is zero.
struct TShownNumber {
    std::uint64_t Kept = 0;
    int Count = 0;
    int Exponent = 0;
    bool Negative = false;
};

TShownNumber ShownNumberOf(const TEighteenDigits& all, int precision, int decimals) {
    TShownNumber number;
    if (all.Number == 0) return number;
    int shown = all.Exponent + decimals;
    if (shown < 0) return number;
    shown = std::min(shown, precision);
    number.Kept = all.Number;
    number.Count = MaximumDigits;
    number.Exponent = all.Exponent;
    if (shown < MaximumDigits) {
        const int dropped = MaximumDigits - shown;
        const std::uint64_t quotient = DividedByPowerOfTen(all.Number, dropped);
        const std::uint64_t rest = all.Number - quotient * WholePowerOfTen(dropped);
        const bool roundUp = rest >= 5 * WholePowerOfTen(dropped - 1);
        number.Kept = quotient + (roundUp ? 1 : 0);
        number.Count = shown;
        if (number.Kept == 0) return {};
        // A carry past the first digit, n = 0 with a first digit of 5 or more included.
        if (number.Kept == WholePowerOfTen(shown)) {
            number.Kept = 1;
            number.Count = 1;
            ++number.Exponent;
        }
    }
    number.Negative = all.Negative;
    return number;
}

// The shown digits without trailing zeros, as characters.
TDecimalDigits DigitsOf(const TShownNumber& number) {
    TDecimalDigits shownDigits;
    if (number.Kept == 0) return shownDigits;
    std::uint64_t kept = number.Kept;
    int count = number.Count;
    while (kept % 10 == 0) {
        kept /= 10;
        --count;
    }
    shownDigits.Digits.resize(static_cast<std::size_t>(count));
    // Two digits a division, from the last.
    int i = count;
    for (; i >= 2; i -= 2, kept /= 100) {
        std::memcpy(&shownDigits.Digits[static_cast<std::size_t>(i - 2)], &DigitPairs[2 * (kept % 100)], 2);
    }
    if (i == 1) shownDigits.Digits[0] = static_cast<char>('0' + kept);
    shownDigits.Exponent = number.Exponent;
    shownDigits.Negative = number.Negative;
    return shownDigits;
}

// Writes into room made beforehand, as long as the longest text the digits can make.
class TTextWriter {
public:
    explicit TTextWriter(char* start) : At(start) {}
    void Put(char c) { *At++ = c; }
    // Moved in place up to 16 bytes (a mark, a group, a currency symbol, a run of
    // digits), 4 to 16 as two moves that may overlap: a call to the library's memcpy
    // costs more than such a copy.
    void Put(std::string_view text) {
        const char* from = text.data();
        const std::size_t size = text.size();
        if (size < 4) {
            switch (size) {
            case 3: At[2] = from[2]; [[fallthrough]];
            case 2: At[1] = from[1]; [[fallthrough]];
            case 1: At[0] = from[0]; [[fallthrough]];
            default: break;
            }
        } else if (size < 8) {
            std::memcpy(At, from, 4);
            std::memcpy(At + size - 4, from + size - 4, 4);
        } else if (size <= 16) {
            std::memcpy(At, from, 8);
            std::memcpy(At + size - 8, from + size - 8, 8);
        } else {
            std::memcpy(At, from, size);
        }
        At += size;
    }
    // The number as exactly `count` digits, leading zeros included, two at a time.
    void PutDigits(std::uint64_t number, std::size_t count) {
        char* at = At + count;
        std::size_t left = count;
        for (; left >= 2; left -= 2, number /= 100) {
            at -= 2;
            std::memcpy(at, &DigitPairs[2 * (number % 100)], 2);
        }
        if (left == 1) *--at = static_cast<char>('0' + number % 10);
        At += count;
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
    const std::string_view digits = number.Digits.View();
    // The digits from `first` to `first + count`, zeros past the last one.
    const auto putDigits = [&](std::size_t first, std::size_t count) {
        const std::size_t present = first < digits.size() ? std::min(count, digits.size() - first) : 0;
        text.Put(digits.substr(first < digits.size() ? first : digits.size(), present));
        text.Repeat('0', count - present);
    };
    if (exponent <= 0) {
        text.Put('0');
    } else {
        const auto whole = static_cast<std::size_t>(exponent);
        std::size_t group = whole % 3 == 0 ? 3 : whole % 3;
        putDigits(0, group);
        for (; group < whole; group += 3) {
            text.Put(settings.GroupMark);
            putDigits(group, 3);
        }
    }
    if (decimals > 0) {
        text.Put(settings.DecimalMark);
        const int leadingZeros = exponent < 0 ? std::min(-exponent, decimals) : 0;
        text.Repeat('0', static_cast<std::size_t>(leadingZeros));
        putDigits(exponent > 0 ? static_cast<std::size_t>(exponent) : 0,
                  static_cast<std::size_t>(decimals - leadingZeros));
    }
}

// The number body of a value shown in units of 10^-decimals, Units below 10^19: the
// common case, written from the whole number a group of three (or two decimals) at a time.
void PutUnitsBody(TTextWriter& text, std::uint64_t units, int decimals, const TRegionalSettings& settings) {
    std::uint64_t whole = decimals == 0 ? units : DividedByPowerOfTen(units, decimals);
    std::uint64_t fraction = units - whole * WholePowerOfTen(decimals);
    // Groups of three from the last; the first may be shorter.
    std::array<std::uint32_t, 7> groups{};
    std::size_t count = 0;
    for (; whole >= 1000; whole /= 1000) groups[count++] = static_cast<std::uint32_t>(whole % 1000);
    const auto first = static_cast<std::size_t>(whole);
    const std::size_t firstLength = first >= 100 ? 3 : first >= 10 ? 2 : 1;
    text.Put({&DigitTriples[3 * first + 3 - firstLength], firstLength});
    while (count > 0) {
        text.Put(settings.GroupMark);
        text.Put({&DigitTriples[3 * groups[--count]], 3});
    }
    if (decimals > 0) {
        text.Put(settings.DecimalMark);
        text.PutDigits(fraction, static_cast<std::size_t>(decimals));
    }
}

// S is the currency symbol, N the number body; every other character stands as it is.
// Positive ones: "SN", "NS", "S N", "N S", written by PutText without reading them.
constexpr std::array<const char*, 16> NegativeCurrencyPatterns = {
    "(SN)", "-SN", "S-N",  "SN-",  "(NS)", "-NS",  "N-S",   "NS-",
    "-N S", "-S N", "N S-", "S N-", "S -N", "N- S", "(S N)", "(N S)"};

// Room for the longest text the digits can make: the exponent form, or a body of at
// most `precision` whole digits placed by a pattern.
std::size_t MostBytes(int exponent, int precision, int decimals, const TRegionalSettings& settings) {
    if (exponent > precision) return 2 + MaximumDigits + settings.DecimalMark.size() + 8;
    const auto whole = static_cast<std::size_t>(std::max(exponent, 1));
    return 8 + whole + (whole / 3) * settings.GroupMark.size() + settings.DecimalMark.size() +
           static_cast<std::size_t>(decimals) + settings.CurrencySymbol.size();
}

// The body placed by the style: after a minus sign, or by the currency pattern.
template <typename TBodyWriter>
void PutText(TTextWriter& text, NumberTextStyle style, bool negative, const TRegionalSettings& settings,
             const TBodyWriter& putBody) {
    if (style == NumberTextStyle::Number) {
        if (negative) text.Put('-');
        putBody();
        return;
    }
    if (!negative) {  // the common case, without reading a pattern
        switch (std::min<std::size_t>(settings.PositiveCurrencyPattern, 3)) {
        case 0: text.Put(settings.CurrencySymbol); putBody(); return;
        case 1: putBody(); text.Put(settings.CurrencySymbol); return;
        case 2: text.Put(settings.CurrencySymbol); text.Put(' '); putBody(); return;
        default: putBody(); text.Put(' '); text.Put(settings.CurrencySymbol); return;
        }
    }
    const char* pattern = NegativeCurrencyPatterns[std::min<std::size_t>(settings.NegativeCurrencyPattern, 15)];
    for (const char* c = pattern; *c != '\0'; ++c) {
        if (*c == 'S') {
            text.Put(settings.CurrencySymbol);
        } else if (*c == 'N') {
            putBody();
        } else {
            text.Put(*c);
        }
    }
}

std::string_view Format(const TExtendedFields& fields, NumberTextStyle style, int precision, int decimals,
                        const TRegionalSettings& settings, bool onX87, TNumberTextBuffer& buffer) {
    precision = std::clamp(precision, 2, MaximumDigits);
    decimals = std::clamp(decimals, 0, MaximumDigits);

    // Told apart by their bits: comparing a signalling NaN would raise the invalid flag.
    if (fields.ExponentField == ExtendedInfiniteExponentField) {
        if (fields.Significand != UINT64_C(1) << 63) return "NAN";
        return fields.Negative ? "-INF" : "INF";
    }
    // An unnormal (no integer bit, exponent not zero) is no number to the x87 either.
    if (fields.ExponentField != 0 && (fields.Significand >> 63) == 0) return "NAN";
    const TShownNumber shown = ShownNumberOf(EighteenDigits(fields, onX87), precision, decimals);
    char* const start = buffer.Room(MostBytes(shown.Exponent, precision, decimals, settings));
    TTextWriter writer(start);
    // In units of 10^-decimals the shown value fits 64 bits in every common case. The
    // reference writes every text digit by digit.
    const bool asUnits = !onX87 && shown.Exponent <= precision && shown.Exponent + decimals <= 19;
    if (asUnits) {
        const std::uint64_t units = shown.Kept * WholePowerOfTen(shown.Exponent + decimals - shown.Count);
        PutText(writer, style, shown.Negative, settings,
                [&] { PutUnitsBody(writer, units, decimals, settings); });
    } else if (const TDecimalDigits number = DigitsOf(shown); number.Exponent > precision) {
        PutExponentForm(writer, number, decimals, settings);
    } else {
        PutText(writer, style, number.Negative, settings, [&] { PutNumberBody(writer, number, decimals, settings); });
    }
    return {start, static_cast<std::size_t>(writer.End() - start)};
}

}  // namespace

char* TNumberTextBuffer::LongRoom(std::size_t bytes) {
    Long.resize(bytes);
    return Long.data();
}

std::string_view FormatNumberText(Extended80 value, NumberTextStyle style, int precision, int decimals,
                                  const TRegionalSettings& settings, TNumberTextBuffer& buffer) {
    return Format(FieldsOf(value), style, precision, decimals, settings, false, buffer);
}

std::string_view FormatNumberText(double value, NumberTextStyle style, int precision, int decimals,
                                  const TRegionalSettings& settings, TNumberTextBuffer& buffer) {
    return Format(FieldsOf(value), style, precision, decimals, settings, false, buffer);
}

std::string FormatNumberText(Extended80 value, NumberTextStyle style, int precision, int decimals,
                             const TRegionalSettings& settings) {
    TNumberTextBuffer buffer;
    return std::string(FormatNumberText(value, style, precision, decimals, settings, buffer));
}

std::string FormatNumberTextOnX87(Extended80 value, NumberTextStyle style, int precision, int decimals,
                                  const TRegionalSettings& settings) {
    TNumberTextBuffer buffer;
    return std::string(Format(FieldsOf(value), style, precision, decimals, settings, true, buffer));
}
