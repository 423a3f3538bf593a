#include "numtext/parse_number_text.h"

#include <cstring>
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
// V is below 2^64, rounded once it is above. Once the last place is 32 or more, a
// digit (below half of it) changes nothing, then or after: the digits left are not
// read, and only their multiplications are made, one after another with nothing
// else between. The exponent only grows, so one look at the range at the end sees
// what a look after every step would; and as V is at least 1, more than 4933 of them
// surely leave it (10^4933 is above the largest Extended80), so a text of a million
// digits is refused at once, not after a million steps.
TWholeNumberOutcome AccumulateDigits(const TNumberTextParts& parts, TBinary& result) {
    std::uint64_t whole = 0;
    std::optional<TBinary> value;
    std::size_t left = parts.Whole.size() + parts.Fraction.size();
    [&] {
        for (const std::string_view run : {parts.Whole, parts.Fraction}) {
            const char* at = run.data();
            const char* const end = at + run.size();
            // Eight at a time while the whole number surely fits: below 10^11, times
            // 10^8, plus eight digits, is below 10^19. The scan found them all digits.
            for (std::uint64_t word, values; !value && end - at >= 8 && whole < 100000000000; at += 8) {
                std::memcpy(&word, at, 8);
                EightDigits(word, values);
                whole = whole * 100000000 + EightDigitsValue(values);
                left -= 8;
            }
            for (; at != end; ++at) {
                const auto digit = static_cast<std::uint64_t>(*at - '0');
                --left;
                if (!value) {
                    if (FitsAnotherDigit(whole, digit)) {
                        whole = whole * 10 + digit;
                        continue;
                    }
                    value = BinaryOf(whole);
                }
                *value = Multiply(*value, Ten);
                const std::int64_t spacing = value->Exponent - 63;  // V is 2^64 or more here
                if (spacing > 4) return;
                const TRounded64 sum =
                    RoundTo64Bits((static_cast<unsigned __int128>(value->Significand) << spacing) + digit);
                *value = {sum.Significand, sum.Scale + 63};
            }
        }
    }();
    // More digits than fit 64 bits may still be all zeros.
    if (!value && whole == 0) return TWholeNumberOutcome::Zero;
    TBinary accumulated = value ? *value : BinaryOf(whole);
    if (left > 4933) return TWholeNumberOutcome::Overflow;
    for (; left > 0; --left) accumulated = Multiply(accumulated, Ten);
    if (!InNormalRange(accumulated)) return TWholeNumberOutcome::Overflow;
    result = accumulated;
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

// The common entry, in one pass and with no frame: up to 19 digits with at most one
// one-byte mark among them, and nothing else, which is one exact whole number and at
// most one rounded division. False for any other text, which the full scan reads. The
// text is at most 20 bytes, so the digits are counted at the end, not on the way.
[[gnu::always_inline]] inline bool TryParseCommonText(std::string_view text, char mark, Extended80& value) {
    const char* at = text.data();
    const char* const end = at + text.size();
    std::uint64_t digits = 0;
    const auto takeDigits = [&] {
        for (; at != end; ++at) {
            const auto digit = static_cast<unsigned char>(*at - '0');
            if (digit > 9) break;
            digits = digits * 10 + digit;
        }
    };
    takeDigits();
    std::size_t count = static_cast<std::size_t>(at - text.data());
    std::size_t fraction = 0;
    if (at != end) {
        if (*at != mark) return false;
        const char* const fractionBegin = ++at;
        takeDigits();
        if (at != end) return false;
        fraction = static_cast<std::size_t>(at - fractionBegin);
        count += fraction;
    }
    if (count == 0 || count > AlwaysFitting) return false;
    if (digits == 0) {
        StoreExtended({0, -ExtendedExponentBias}, false, value);
        return true;
    }
    TBinary magnitude = BinaryOf(digits);
    if (fraction != 0) magnitude = Divide(magnitude, NearestPowersOfTen[fraction]);
    StoreExtended(magnitude, false, value);
    return true;
}

// Every text: the grammar in full, digit by digit past 19 digits, and the x87 where a
// step leaves the normal range.
[[gnu::noinline]] bool TryParseAnyText(std::string_view text, const TRegionalSettings& settings, Extended80& value) {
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

// A mark the grammar reads as something else first (a leading blank or sign) would make
// the common path read its text another way.
bool IsCommonMark(std::string_view mark) {
    return mark.size() == 1 && mark[0] != ' ' && mark[0] != '+' && mark[0] != '-';
}

}  // namespace

bool TryParseNumberText(std::string_view text, const TRegionalSettings& settings, Extended80& value) {
    // A longer text cannot be 19 digits and a mark: it goes to the full scan at once.
    if (text.size() <= AlwaysFitting + 1 && IsCommonMark(settings.DecimalMark) &&
        TryParseCommonText(text, settings.DecimalMark[0], value)) {
        return true;
    }
    return TryParseAnyText(text, settings, value);
}

Extended80 ParseNumberText(std::string_view text, const TRegionalSettings& settings) {
    Extended80 value;
    if (!TryParseNumberText(text, settings, value)) RejectNumberText(text);
    return value;
}
