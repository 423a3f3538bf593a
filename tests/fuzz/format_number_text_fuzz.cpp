// FormatNumberText on any double widened to Extended80 and on extended values
// outside the double range, with every Precision 2..18 and Decimals 0..18,
// every pattern row, group marks none, one byte and multi-byte, and currency
// symbols empty or up to 255 characters.
//
// Input: byte 0 picks the value kind (bits 0-1: double, double, any extended,
// extended outside the double range), the group mark (bits 2-3), the decimal
// mark (bits 4-5) and the symbol kind (bits 6-7); then precision, decimals,
// the two pattern bytes, the one-byte group mark, the symbol length, the
// value's bytes (for any extended value one more, whose bit 0 keeps the
// encoding as given, non-canonical ones included) and the symbol's bytes.
//
// Properties: formatting throws nothing and leaves the start-up environment;
// the whole-number arithmetic gives the same texts as the x87's;
// the Number text is an optional '-', then digits, marks and at most one 'E'
// in exactly the shapes of the body or the exponent form, with at most
// Precision significant digits, at most Decimals after the mark, and a '-'
// exactly when the shown value is not zero and the value is negative; it is the
// value rounded to those digits; the Currency text is that body placed by the
// pattern row with the symbol, or the same exponent form; with Precision 18 and
// no group mark the Number text parses back to the value it shows.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>

#include "bits.h"
#include "fuzz_support.h"
#include "numtext/exceptions.h"
#include "numtext/fp_environment.h"
#include "numtext/number_text.h"
#include "x87_reference.h"

namespace {

std::uint64_t Bytes64(TInputReader& input) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | input.Byte();
    return bits;
}

// The value of the kind the input picks: a double (kinds 0, 1), any extended value (2),
// or an extended value outside the double range (3).
Extended80 ValueFromInput(int kind, TInputReader& input) {
    if (kind < 2) {
        const std::uint64_t bits = Bytes64(input);
        double value;
        std::memcpy(&value, &bits, 8);
        return value;
    }
    std::uint64_t significand = Bytes64(input);
    const auto high = static_cast<std::uint16_t>(input.Byte() << 8 | input.Byte());
    std::uint16_t exponent = high & 0x7FFF;
    if (kind == 3) {
        // Above the largest double (2^1024 and up) or below half the least one (under 2^-1075).
        exponent = (high & 1) != 0 ? static_cast<std::uint16_t>(17407 + exponent % 15360)
                                   : static_cast<std::uint16_t>(exponent % 15308);
    }
    // Any extended value may come as the input gives it: pseudo-denormals, unnormals,
    // pseudo-infinities and pseudo-NaNs, which the x87 holds but never makes.
    const bool asGiven = kind == 2 && (input.Byte() & 1) != 0;
    constexpr std::uint64_t IntegerBit = 1ULL << 63;
    if (!asGiven) significand = exponent == 0 ? significand & ~IntegerBit : significand | IntegerBit;
    return Extended(static_cast<std::uint16_t>((high & 0x8000) | exponent), significand);
}

std::string SymbolFromInput(int kind, std::size_t characters, TInputReader& input) {
    if (kind == 0) return "";
    if (kind == 1) return input.Take(characters);
    // Characters like those of the texts around the symbol, or one three-byte character.
    static const char* const Lookalikes[] = {"г", "р", "н", ".", "-", "(", ")", " ", "E", "5", ",", "\u202F"};
    std::string symbol;
    for (std::size_t i = 0; i < characters; ++i) symbol += kind == 2 ? "\u20B4" : Lookalikes[i % 12];
    return symbol;
}

// Rows of the currency pattern tables: S the symbol, N the number body.
constexpr const char* PositiveRows[] = {"SN", "NS", "S N", "N S"};
constexpr const char* NegativeRows[] = {"(SN)", "-SN", "S-N",  "SN-",  "(NS)", "-NS",  "N-S",   "NS-",
                                        "-N S", "-S N", "N S-", "S N-", "S -N", "N- S", "(S N)", "(N S)"};

std::string PlaceByPattern(const char* row, const std::string& symbol, const std::string& body) {
    std::string text;
    for (const char* c = row; *c != '\0'; ++c) text += *c == 'S' ? symbol : *c == 'N' ? body : std::string(1, *c);
    return text;
}

// What a Number text shows, read by its shape alone.
struct TShownValue {
    bool Negative = false;
    bool ExponentForm = false;
    std::string Significant;  // from the first to the last digit that is not 0; empty for zero
    long long Magnitude = 0;  // the shown value is 0.Significant x 10^Magnitude
};

struct TTextReader {
    const std::string& Text;
    std::size_t At = 0;
    bool Digit() const { return At < Text.size() && Text[At] >= '0' && Text[At] <= '9'; }
    bool Take(const std::string& piece) {
        if (piece.empty() || Text.compare(At, piece.size(), piece) != 0) return false;
        At += piece.size();
        return true;
    }
    std::string Digits(std::size_t most = std::string::npos) {
        std::string digits;
        while (Digit() && digits.size() < most) digits += Text[At++];
        return digits;
    }
};

std::string Trimmed(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return "";
    return digits.substr(first, digits.find_last_not_of('0') - first + 1);
}

std::optional<TShownValue> ReadNumberText(const std::string& text, const TRegionalSettings& settings, int precision,
                                          int decimals) {
    TShownValue shown;
    TTextReader reader{text};
    shown.Negative = reader.Take("-");
    if (text.find('E') != std::string::npos) {
        shown.ExponentForm = true;
        if (!reader.Digit() || text[reader.At] == '0') return std::nullopt;
        std::string digits = reader.Digits(1);
        if (reader.Take(settings.DecimalMark)) {
            const std::string rest = reader.Digits();
            if (rest.empty() || rest.back() == '0') return std::nullopt;
            digits += rest;
        }
        if (!reader.Take("E")) return std::nullopt;
        const std::string exponent = reader.Digits();
        const std::size_t width = decimals > 4 || decimals == 0 ? 1 : static_cast<std::size_t>(decimals);
        if (reader.At != text.size() || exponent.size() < width || exponent.size() > 4) return std::nullopt;
        if (exponent.size() > width && exponent[0] == '0') return std::nullopt;
        shown.Magnitude = std::stoll(exponent) + 1;
        if (shown.Magnitude <= precision || static_cast<int>(digits.size()) > precision) return std::nullopt;
        shown.Significant = digits;
        return shown;
    }
    std::string whole;
    if (reader.Take("0")) {
        whole = "0";
    } else {
        if (!reader.Digit()) return std::nullopt;
        whole = reader.Digits(settings.GroupMark.empty() ? std::string::npos : 3);
        while (reader.Take(settings.GroupMark)) {
            const std::string group = reader.Digits(3);
            if (group.size() != 3) return std::nullopt;
            whole += group;
        }
    }
    if (reader.Digit()) return std::nullopt;
    std::string fraction;
    if (decimals > 0) {
        if (!reader.Take(settings.DecimalMark)) return std::nullopt;
        fraction = reader.Digits(static_cast<std::size_t>(decimals));
        if (static_cast<int>(fraction.size()) != decimals) return std::nullopt;
    }
    if (reader.At != text.size() || (whole != "0" && static_cast<int>(whole.size()) > precision)) return std::nullopt;
    shown.Significant = Trimmed(whole + fraction);
    if (static_cast<int>(shown.Significant.size()) > precision) return std::nullopt;
    if (whole != "0") {
        shown.Magnitude = static_cast<long long>(whole.size());
    } else if (!shown.Significant.empty()) {
        shown.Magnitude = -static_cast<long long>(fraction.find_first_not_of('0'));
    }
    if (shown.Negative && shown.Significant.empty()) return std::nullopt;
    return shown;
}


Extended80 PowerOfTen(long long exponent) { return std::pow(10.0L, static_cast<Extended80>(exponent)); }

// |value| x 10^-magnitude, in two steps so that neither factor leaves the range.
Extended80 ScaledMagnitude(Extended80 value, long long magnitude) {
    return std::fabs(value) * PowerOfTen(-magnitude / 2) * PowerOfTen(-(magnitude - magnitude / 2));
}

// The shown value is the value rounded to the shown digits: within half a unit of the
// last digit kept, plus what taking 18 digits first and the scaling may add.
void CheckRounding(Extended80 value, const TShownValue& shown, int precision, int decimals, const std::string& text) {
    if (shown.Significant.empty()) {
        const Extended80 half = PowerOfTen(-decimals) / 2;
        Expect(std::fabs(value) <= half * (1 + 1e-17L), "a text of zero shows a value below half the last place", text);
        return;
    }
    Expect(shown.Negative == std::signbit(value), "'-' exactly for negative values", text);
    const Extended80 mantissa = strtold_l(("0." + shown.Significant).c_str(), nullptr, CLocale());
    const long long lastPlace = shown.ExponentForm ? -precision : std::max<long long>(-decimals - shown.Magnitude, -precision);
    const Extended80 bound = PowerOfTen(lastPlace) / 2 + 2e-18L;
    Expect(std::fabs(mantissa - ScaledMagnitude(value, shown.Magnitude)) <= bound, "the text shows the rounded value",
           text);
}

void CheckParsesBack(Extended80 value, const TShownValue& shown, const TRegionalSettings& settings, int decimals,
                     const std::string& text) {
    try {
        const Extended80 parsed = ParseNumberText(text, settings);
        if (shown.Significant.empty()) {
            Expect(parsed == 0 && !std::signbit(parsed), "a text of zero parses back to zero", text);
            return;
        }
        Expect(std::signbit(parsed) == shown.Negative, "the text parses back with its sign", text);
        const long long lastPlace = std::max<long long>(-decimals - shown.Magnitude, -18);
        const Extended80 bound = PowerOfTen(lastPlace) / 2 + 2e-18L;
        Expect(std::fabs(ScaledMagnitude(parsed, shown.Magnitude) - ScaledMagnitude(value, shown.Magnitude)) <= bound,
               "the text parses back to the value rounded as shown", text);
    } catch (const EConvertError&) {
        // 18 digits of a value next to the largest one may round beyond the range.
        Expect(std::fabs(value) >= LDBL_MAX * (1 - 1e-17L), "the text parses back", text);
    }
}

std::string Format(Extended80 value, NumberTextStyle style, int precision, int decimals,
                   const TRegionalSettings& settings) {
    ResetFloatingPointEnvironment();
    std::string text;
    try {
        text = FormatNumberText(value, style, precision, decimals, settings);
    } catch (...) {
        Fail("formatting throws nothing", "");
    }
    Expect(IsResetFloatingPointEnvironment(), "formatting leaves the start-up environment", text);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInputReader input(data, size);
    const std::uint8_t choices = input.Byte();
    const int precision = 2 + input.Byte() % 17;
    const int decimals = input.Byte() % 19;
    TRegionalSettings settings;
    settings.PositiveCurrencyPattern = input.Byte();
    settings.NegativeCurrencyPattern = input.Byte();
    settings.DecimalMark = DecimalMarks[choices >> 4 & 3];
    static const char OneByteGroupMarks[] = {' ', '.', ',', '\'', '_'};
    std::string oneByteGroupMark(1, OneByteGroupMarks[input.Byte() % 5]);
    if (oneByteGroupMark == settings.DecimalMark) oneByteGroupMark = " ";
    const std::string groupMarks[] = {"", oneByteGroupMark, "\u202F", "\u00A0"};
    settings.GroupMark = groupMarks[choices >> 2 & 3];
    const std::size_t symbolCharacters = input.Byte();
    const Extended80 value = ValueFromInput(choices & 3, input);
    settings.CurrencySymbol = SymbolFromInput(choices >> 6, symbolCharacters, input);

    const std::string number = Format(value, NumberTextStyle::Number, precision, decimals, settings);
    const std::string currency = Format(value, NumberTextStyle::Currency, precision, decimals, settings);
    for (const NumberTextStyle style : {NumberTextStyle::Number, NumberTextStyle::Currency}) {
        const std::string onX87 = FormatNumberTextOnX87(value, style, precision, decimals, settings);
        ResetFloatingPointEnvironment();
        Expect(onX87 == (style == NumberTextStyle::Number ? number : currency),
               "the whole-number arithmetic gives the x87's digits", onX87);
    }
    if (!std::isfinite(value)) {
        const std::string expected = std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF";
        Expect(number == expected && currency == expected, "non-finite values give INF, -INF or NAN", number);
        return 0;
    }

    const std::optional<TShownValue> shown = ReadNumberText(number, settings, precision, decimals);
    if (!shown) Fail("the Number text has the shape of a body or an exponent form", number);
    CheckRounding(value, *shown, precision, decimals, number);
    if (shown->ExponentForm) {
        Expect(currency == number, "the Currency text takes the same exponent form", currency);
    } else {
        const std::string body = shown->Negative ? number.substr(1) : number;
        const char* row = shown->Negative ? NegativeRows[std::min<int>(settings.NegativeCurrencyPattern, 15)]
                                          : PositiveRows[std::min<int>(settings.PositiveCurrencyPattern, 3)];
        Expect(currency == PlaceByPattern(row, settings.CurrencySymbol, body),
               "the Currency text is the body placed by its pattern row", currency);
    }
    if (precision == 18 && settings.GroupMark.empty()) CheckParsesBack(value, *shown, settings, decimals, number);
    return 0;
}
