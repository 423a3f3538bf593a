// ParseNumberText on any bytes, with ',', '.' and multi-byte decimal marks,
// called in a random floating-point environment of the caller's.
//
// Input: byte 0 picks the decimal mark (bits 0-1) and the caller's x87 control
// (bits 2-7), byte 1 the caller's SSE control and pending flags; the rest is the text.
//
// Properties: only EConvertError escapes, with the message quoting the whole
// text; the caller's control settings come back and parsing leaves no flag
// of its own pending; the result does not depend on the caller's settings;
// the text is accepted exactly when a separate matcher of the grammar accepts
// it and its value is inside the extended range; the whole-number arithmetic
// gives what the x87 gives, bit for bit; the value is the decimal
// value of the text within the rounding the digit-by-digit method allows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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

struct TOutcome {
    std::optional<Extended80> Value;  // none: refused
    std::string Message;
    TFloatingPointRegisters After{};
};

// The outcome with the registers as parsing left them; the environment is reset afterwards.
TOutcome Parse(const std::string& text, const TRegionalSettings& settings) {
    TOutcome outcome;
    try {
        const Extended80 value = ParseNumberText(text, settings);
        outcome.After = CurrentFloatingPointRegisters();
        outcome.Value = value;
    } catch (const EConvertError& error) {
        outcome.After = CurrentFloatingPointRegisters();
        outcome.Message = error.message();
    } catch (...) {
        ResetFloatingPointEnvironment();
        Fail("only EConvertError escapes", text);
    }
    ResetFloatingPointEnvironment();
    return outcome;
}



// The caller's settings from two input bytes. Flags are made pending only where
// every exception is masked, or the caller's own next instruction would trap.
struct TCallerEnvironment {
    std::uint16_t X87Control;
    std::uint32_t Mxcsr;
    std::uint16_t X87Flags;
};

TCallerEnvironment CallerEnvironment(std::uint8_t x87Bits, std::uint8_t sseBits) {
    // x87 bits: 0-1 precision, 2-3 rounding, 4-5 exceptions unmasked.
    constexpr std::uint16_t Precision[] = {0x300, 0x200, 0x000, 0x300};
    constexpr std::uint16_t Unmasked[] = {0x00, 0x0D, 0x20, 0x12};  // none; IM ZM OM; PM; DM UM
    const std::uint16_t unmasked = Unmasked[x87Bits >> 4 & 3];
    // SSE bits: 0-1 rounding, 2 flush to zero, 3 denormals are zero, 4 IM ZM OM unmasked, 5-7 flags.
    constexpr std::uint16_t Flags[] = {0x00, 0x01, 0x04, 0x08, 0x10, 0x20, 0x21, 0x3F};
    const std::uint16_t flags = Flags[sseBits >> 5];
    TCallerEnvironment environment{};
    environment.X87Control =
        static_cast<std::uint16_t>((0x7F | Precision[x87Bits & 3] | (x87Bits >> 2 & 3) << 10) & ~unmasked);
    environment.X87Flags = unmasked == 0 ? flags : 0;
    environment.Mxcsr = (0x1F80u & ~((sseBits & 0x10) != 0 ? 0x0680u : 0u)) | static_cast<std::uint32_t>(sseBits & 3) << 13 |
                        ((sseBits & 4) != 0 ? 0x8000u : 0u) | ((sseBits & 8) != 0 ? 0x0040u : 0u) | flags;
    return environment;
}

// The grammar, matched on its own terms: the parts of an accepted text.
struct TGrammarMatch {
    bool Negative = false;
    std::string Digits;  // whole and fractional digits in order
    long long FractionalDigits = 0;
    long long Exponent = 0;
};

std::optional<TGrammarMatch> MatchGrammar(const std::string& text, const std::string& mark) {
    TGrammarMatch match;
    std::size_t i = 0;
    const auto at = [&](char c) { return i < text.size() && text[i] == c; };
    const auto digitAt = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    while (at(' ')) ++i;
    if (at('+') || at('-')) match.Negative = text[i++] == '-';
    bool mantissa = false;
    while (digitAt()) match.Digits += text[i++], mantissa = true;
    if (text.compare(i, mark.size(), mark) == 0) {
        i += mark.size();
        mantissa = true;
        while (digitAt()) match.Digits += text[i++], ++match.FractionalDigits;
    }
    if (!mantissa) return std::nullopt;
    if (at('E') || at('e')) {
        ++i;
        bool negative = false;
        if (at('+') || at('-')) negative = text[i++] == '-';
        while (digitAt() && match.Exponent < 500) match.Exponent = match.Exponent * 10 + (text[i++] - '0');
        if (negative) match.Exponent = -match.Exponent;
    }
    while (at(' ')) ++i;
    if (i != text.size()) return std::nullopt;
    return match;
}


// Checks an outcome against the grammar and the decimal value of the text.
void CheckAgainstGrammar(const std::string& text, const TRegionalSettings& settings, const TOutcome& outcome) {
    const std::optional<TGrammarMatch> match = MatchGrammar(text, settings.DecimalMark);
    if (!outcome.Value) {
        Expect(outcome.Message == "'" + text + "' is not a valid floating point value", "message quotes the whole text",
               text);
    }
    if (!match) {
        Expect(!outcome.Value, "accepted text matches the grammar", text);
        return;
    }
    const std::size_t first = match->Digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "" : match->Digits.substr(first);
    const auto length = static_cast<long long>(significant.size());
    const long long scale = match->Exponent - match->FractionalDigits;
    // The text's value lies in [10^(magnitude - 1), 10^magnitude).
    const long long magnitude = length + scale;

    // Beyond 4933 digits the accumulated digits alone exceed the range; 4933 digits may or may not.
    if (length >= 4934) {
        Expect(!outcome.Value, "accumulated digits beyond the range are refused", text);
        return;
    }
    if (length == 0 || scale <= -5120) {
        if (length <= 4932) Expect(outcome.Value.has_value(), "a text of value zero is accepted", text);
        if (!outcome.Value) return;
        Expect(*outcome.Value == 0, "a text of value zero gives zero", text);
        Expect(std::signbit(*outcome.Value) == match->Negative, "zero keeps the text's sign", text);
        return;
    }
    if (length <= 4932 && magnitude <= 4932) Expect(outcome.Value.has_value(), "a value inside the range is accepted", text);
    if (magnitude >= 4934) Expect(!outcome.Value, "a value beyond the range is refused", text);
    if (!outcome.Value) return;

    const Extended80 value = *outcome.Value;
    Expect(std::isfinite(value) && std::signbit(value) == match->Negative, "finite value with the text's sign", text);
    const std::string decimal = (match->Negative ? "-0." : "0.") + significant + "e" + std::to_string(magnitude);
    const Extended80 nearest = strtold_l(decimal.c_str(), nullptr, CLocale());
    if (!std::isfinite(nearest)) return;
    // Digits below 2^64 accumulate exactly and 10^27 is the last exact power of ten, so
    // within both the value is rounded once: it must be the nearest extended value.
    const bool below264 = length < 20 || (length == 20 && significant <= "18446744073709551615");
    if (below264 && scale >= -27 && scale <= 27) {
        Expect(SameBits(value, nearest), "a value rounded once is the nearest one", text);
    }
    // Up to 19 digits accumulate exactly; each further digit rounds twice; scaling rounds
    // up to six times with three inexact factors; a subnormal result adds a rounding of its own.
    const long long roundings = 2 * std::max(0LL, length - 19) + 12;
    const Extended80 tolerance = std::fabs(nearest) * std::ldexp(static_cast<Extended80>(roundings), -64) +
                                 2 * std::numeric_limits<Extended80>::denorm_min();
    Expect(std::fabs(value - nearest) <= tolerance, "value is the text's decimal value within the rounding", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInputReader input(data, size);
    const std::uint8_t first = input.Byte();
    const std::uint8_t second = input.Byte();
    const std::string text = input.Rest();
    TRegionalSettings settings = {DecimalMarks[first & 3], "\u202F", "грн.", 3, 8};

    ResetFloatingPointEnvironment();
    const TOutcome startup = Parse(text, settings);
    Expect(startup.After.X87Control == RunX87ControlWord && (startup.After.X87Status & 0x3F) == 0 &&
               startup.After.Mxcsr == RunSseControl,
           "parsing leaves the start-up environment as it found it", text);
    CheckAgainstGrammar(text, settings, startup);
    std::optional<Extended80> onX87;
    try {
        onX87 = ParseNumberTextOnX87(text, settings);
    } catch (const EConvertError&) {
    }
    ResetFloatingPointEnvironment();
    Expect(onX87.has_value() == startup.Value.has_value() && (!onX87 || SameBits(*onX87, *startup.Value)),
           "the whole-number arithmetic gives the x87's value bit for bit", text);

    const TCallerEnvironment caller = CallerEnvironment(static_cast<std::uint8_t>(first >> 2), second);
    LoadFloatingPointRegisters(caller.X87Control, caller.Mxcsr, caller.X87Flags);
    const TOutcome changed = Parse(text, settings);
    Expect(((changed.After.X87Control ^ caller.X87Control) & 0x1F3F) == 0, "caller's x87 control comes back", text);
    Expect((changed.After.X87Status & 0x3F & ~caller.X87Flags) == 0, "parsing leaves no x87 flag of its own", text);
    Expect((changed.After.Mxcsr & ~0x3Fu) == (caller.Mxcsr & ~0x3Fu), "caller's SSE control comes back", text);
    Expect((changed.After.Mxcsr & 0x3F & ~caller.Mxcsr) == 0, "parsing leaves no SSE flag of its own", text);
    Expect(changed.Value.has_value() == startup.Value.has_value() && changed.Message == startup.Message,
           "the caller's settings do not change the outcome", text);
    Expect(!changed.Value || SameBits(*changed.Value, *startup.Value), "the caller's settings do not change the value",
           text);
    return 0;
}
