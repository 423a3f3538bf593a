#include "numtext/parse_number_text.h"

#include <optional>
#include <string_view>

#include "numtext/exceptions.h"
#include "numtext/number_text_scan.h"
#include "numtext/parse_on_x87.h"

namespace {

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
    return ParsedOnX87(parts, value);
}

Extended80 ParseNumberText(std::string_view text, const TRegionalSettings& settings) {
    Extended80 value;
    if (!TryParseNumberText(text, settings, value)) RejectNumberText(text);
    return value;
}
