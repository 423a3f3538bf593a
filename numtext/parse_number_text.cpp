#include "numtext/parse_number_text.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "numtext/exceptions.h"
#include "numtext/fp_environment.h"

namespace {

constexpr int ExponentStop = 500;

// Below this the scaled value is zero.
constexpr long long ScaleFloor = -5120;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RejectNumberText(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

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
    int DigitCount = 0;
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
    // Nineteen digits always fit 64 bits; the twentieth may. Kept in locals while the
    // digits run: stores to `parts` could alias the text's characters.
    constexpr int AlwaysFitting = 19;
    const auto takeDigits = [&] {
        const std::size_t begin = at;
        std::uint64_t digits = parts.Digits;
        int count = parts.DigitCount;
        bool fit = parts.DigitsFit;
        const char* const characters = all.data();
        for (; at < size && IsDigit(characters[at]); ++at, ++count) {
            const auto digit = static_cast<std::uint64_t>(characters[at] - '0');
            if (count < AlwaysFitting) {
                digits = digits * 10 + digit;
            } else if (fit && count == AlwaysFitting && FitsAnotherDigit(digits, digit)) {
                digits = digits * 10 + digit;
            } else {
                fit = false;
            }
        }
        parts.Digits = digits;
        parts.DigitCount = count;
        parts.DigitsFit = fit;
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

// What the whole-number arithmetic makes of a text: zero, a magnitude in the normal
// range, a value beyond the range (the text is refused), or a step it leaves to the x87.
enum class TWholeNumberOutcome { Zero, Value, Overflow, LeftToX87 };

const TBinary Ten = BinaryOf(10);

// V digit by digit, V = V * 10 and V = V + d, each rounded to Extended80: exact while
// V is below 2^64, rounded once it is above.
TWholeNumberOutcome AccumulateDigits(const TNumberTextParts& parts, TBinary& result) {
    std::uint64_t whole = 0;
    std::optional<TBinary> value;
    for (const std::string_view run : {parts.Whole, parts.Fraction}) {
        for (const char c : run) {
            const auto digit = static_cast<std::uint64_t>(c - '0');
            if (!value) {
                if (FitsAnotherDigit(whole, digit)) {
                    whole = whole * 10 + digit;
                    continue;
                }
                value = BinaryOf(whole);
            }
            *value = Multiply(*value, Ten);
            // A digit below half the last place changes nothing; V is 2^64 or more here.
            if (const std::int64_t spacing = value->Exponent - 63; spacing <= 4) {
                const TRounded64 sum =
                    RoundTo64Bits((static_cast<unsigned __int128>(value->Significand) << spacing) + digit);
                *value = {sum.Significand, sum.Scale + 63};
            }
            if (!InNormalRange(*value)) return TWholeNumberOutcome::Overflow;
        }
    }
    // More digits than fit 64 bits may still be all zeros.
    if (!value && whole == 0) return TWholeNumberOutcome::Zero;
    result = value ? *value : BinaryOf(whole);
    return TWholeNumberOutcome::Value;
}

TWholeNumberOutcome InWholeNumbers(const TNumberTextParts& parts, long long scale, TBinary& magnitude) {
    if (parts.DigitsFit) {
        if (parts.Digits == 0) return TWholeNumberOutcome::Zero;
        magnitude = BinaryOf(parts.Digits);
    } else if (const TWholeNumberOutcome digits = AccumulateDigits(parts, magnitude);
               digits != TWholeNumberOutcome::Value) {
        return digits;
    }
    if (scale <= ScaleFloor) return TWholeNumberOutcome::Zero;
    return Scale(magnitude, scale) ? TWholeNumberOutcome::Value : TWholeNumberOutcome::LeftToX87;
}

// V digit by digit on the x87. While V is below 2^64 both steps are exact, so a whole
// number gives the same V, only faster.
Extended80 AccumulatedDigitsOnX87(const TNumberTextParts& parts) {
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
    return exact ? static_cast<Extended80>(whole) : value;
}

Extended80 OnX87(const TNumberTextParts& parts, long long scale, const std::string& text) {
    const TFloatingPointScope scope;
    Extended80 value = AccumulatedDigitsOnX87(parts);
    if (std::isinf(value)) RejectNumberText(text);
    value = scale <= ScaleFloor ? 0 : ScaledOnX87(value, scale);
    if (std::isinf(value)) RejectNumberText(text);
    return parts.Negative ? -value : value;
}

long long ScaleOf(const TNumberTextParts& parts) {
    return parts.Exponent - static_cast<long long>(parts.Fraction.size());
}

}  // namespace

Extended80 ParseNumberText(const std::string& text, const TRegionalSettings& settings) {
    const std::optional<TNumberTextParts> parts = MatchNumberText(text, settings.DecimalMark);
    if (!parts) RejectNumberText(text);
    const long long scale = ScaleOf(*parts);
    TBinary magnitude{};
    switch (InWholeNumbers(*parts, scale, magnitude)) {
    case TWholeNumberOutcome::Zero: return parts->Negative ? -0.0L : 0.0L;
    case TWholeNumberOutcome::Value: return ToExtended(magnitude, parts->Negative);
    case TWholeNumberOutcome::Overflow: RejectNumberText(text);
    case TWholeNumberOutcome::LeftToX87: break;
    }
    return OnX87(*parts, scale, text);
}

Extended80 ParseNumberTextOnX87(const std::string& text, const TRegionalSettings& settings) {
    const std::optional<TNumberTextParts> parts = MatchNumberText(text, settings.DecimalMark);
    if (!parts) RejectNumberText(text);
    return OnX87(*parts, ScaleOf(*parts), text);
}
