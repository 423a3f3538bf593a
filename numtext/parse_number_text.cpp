#include "numtext/parse_number_text.h"

#include <cmath>
#include <cstring>
#include <string>
#include <optional>
#include <string_view>

#include "numtext/exceptions.h"
#include "numtext/fp_environment.h"

namespace {

constexpr int ExponentStop = 500;

// Below this the scaled value is zero.
constexpr long long ScaleFloor = -5120;

[[noreturn]] void RejectNumberText(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message.append("'").append(text).append("' is not a valid floating point value");
    throw EConvertError(std::move(message));
}

// Whether value * 10 + digit stays below 2^64.
bool FitsAnotherDigit(std::uint64_t value, std::uint64_t digit) {
    constexpr std::uint64_t Limit = UINT64_MAX / 10;  // 1844674407370955161, and UINT64_MAX ends in 5
    return value < Limit || (value == Limit && digit <= UINT64_MAX % 10);
}

// The pieces of an accepted text; the digit runs point into the text. Up to 19 digits
// in all are also gathered as a whole number, which always fits 64 bits.
struct TNumberTextParts {
    bool Negative = false;
    std::string_view Whole;
    std::string_view Fraction;
    int Exponent = 0;
    std::uint64_t Digits = 0;
    bool DigitsFit = true;
};

constexpr std::size_t AlwaysFitting = 19;

// The digits from `at` on, gathered into `digits` while they are at most 19 in all.
const char* TakeDigits(const char* at, const char* end, std::uint64_t& digits) {
    std::uint64_t gathered = digits;
    for (; at != end; ++at) {
        const auto digit = static_cast<unsigned char>(*at - '0');
        if (digit > 9) break;
        gathered = gathered * 10 + digit;  // wraps past 19 digits; the count then discards it
    }
    digits = gathered;
    return at;
}

// One pass over the text; false when it breaks the grammar.
// Inlined into its callers, so that the parts stay in registers on the common path.
[[gnu::always_inline]] inline bool MatchNumberText(std::string_view text, std::string_view mark, TNumberTextParts& parts) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && *at == ' ') ++at;
    if (at != end && (*at == '+' || *at == '-')) parts.Negative = *at++ == '-';
    std::uint64_t digits = 0;
    const char* const wholeBegin = at;
    at = TakeDigits(at, end, digits);
    parts.Whole = {wholeBegin, static_cast<std::size_t>(at - wholeBegin)};
    bool markSeen = false;
    if (at != end && *at == mark[0] &&
        (mark.size() == 1 || (static_cast<std::size_t>(end - at) >= mark.size() &&
                              std::memcmp(at + 1, mark.data() + 1, mark.size() - 1) == 0))) {
        at += mark.size();
        markSeen = true;
        const char* const fractionBegin = at;
        at = TakeDigits(at, end, digits);
        parts.Fraction = {fractionBegin, static_cast<std::size_t>(at - fractionBegin)};
    }
    if (parts.Whole.empty() && !markSeen) return false;
    parts.Digits = digits;
    parts.DigitsFit = parts.Whole.size() + parts.Fraction.size() <= AlwaysFitting;

    if (at != end && (*at | 0x20) == 'e') {
        ++at;
        bool negativeExponent = false;
        if (at != end && (*at == '+' || *at == '-')) negativeExponent = *at++ == '-';
        int exponent = 0;
        for (; at != end && exponent < ExponentStop; ++at) {
            const auto digit = static_cast<unsigned char>(*at - '0');
            if (digit > 9) break;
            exponent = exponent * 10 + digit;
        }
        parts.Exponent = negativeExponent ? -exponent : exponent;
    }
    while (at != end && *at == ' ') ++at;
    return at == end;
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

// False, and the value untouched, where it leaves the range.
bool OnX87(const TNumberTextParts& parts, long long scale, Extended80& value) {
    const TFloatingPointScope scope;
    Extended80 magnitude = AccumulatedDigitsOnX87(parts);
    if (std::isinf(magnitude)) return false;
    magnitude = scale <= ScaleFloor ? 0 : ScaledOnX87(magnitude, scale);
    if (std::isinf(magnitude)) return false;
    value = parts.Negative ? -magnitude : magnitude;
    return true;
}

long long ScaleOf(const TNumberTextParts& parts) {
    return parts.Exponent - static_cast<long long>(parts.Fraction.size());
}

}  // namespace

bool TryParseNumberText(std::string_view text, const TRegionalSettings& settings, Extended80& value) {
    TNumberTextParts parts;
    if (!MatchNumberText(text, settings.DecimalMark, parts)) return false;
    const long long scale = ScaleOf(parts);
    TBinary magnitude{};
    switch (InWholeNumbers(parts, scale, magnitude)) {
    case TWholeNumberOutcome::Zero: value = parts.Negative ? -0.0L : 0.0L; return true;
    case TWholeNumberOutcome::Value: StoreExtended(magnitude, parts.Negative, value); return true;
    case TWholeNumberOutcome::Overflow: return false;
    case TWholeNumberOutcome::LeftToX87: break;
    }
    return OnX87(parts, scale, value);
}

Extended80 ParseNumberText(std::string_view text, const TRegionalSettings& settings) {
    Extended80 value;
    if (!TryParseNumberText(text, settings, value)) RejectNumberText(text);
    return value;
}

bool TryParseNumberTextOnX87(std::string_view text, const TRegionalSettings& settings, Extended80& value) {
    TNumberTextParts parts;
    if (!MatchNumberText(text, settings.DecimalMark, parts)) return false;
    return OnX87(parts, ScaleOf(parts), value);
}

Extended80 ParseNumberTextOnX87(std::string_view text, const TRegionalSettings& settings) {
    Extended80 value;
    if (!TryParseNumberTextOnX87(text, settings, value)) RejectNumberText(text);
    return value;
}
