#include "numtext/format_number_text.h"

#include <algorithm>

#include "numtext/eighteen_digits.h"
#include "numtext/format_fields.h"
#include "numtext/number_text_writing.h"
#include "numtext/shown_number.h"

namespace {

// The texts the common path leaves: the exponent form, more than 64 bits of units,
// and every text of the reference. Out of line, so that the common path keeps its
// values in registers.
[[gnu::noinline]] std::string_view FormatDigitByDigit(TEighteenDigits digits, NumberTextStyle style,
                                                      int precision, int decimals, const TRegionalSettings& settings,
                                                      TNumberTextBuffer& buffer) {
    const TTextMarks marks = TextMarksOf(settings);
    const TDecimalDigits number = DigitsOf(ShownNumberOf(digits, precision, decimals));
    char* const start = buffer.Room(MostBytes(number.Exponent, precision, decimals, settings));
    TTextWriter writer(start);
    if (number.Exponent > precision) {
        PutExponentForm(writer, number, decimals, marks);
    } else {
        PutText(writer, style, number.Negative, settings, marks.Symbol,
                [&] { PutNumberBody(writer, number, decimals, marks); });
    }
    return {start, static_cast<std::size_t>(writer.End() - start)};
}

// "NAN", "INF" and "-INF", told apart by their bits: comparing a signalling NaN would
// raise the invalid flag. An unnormal (no integer bit, exponent not zero) is no number
// to the x87 either. Empty for a number.
[[gnu::always_inline]] inline std::string_view TextOfNoNumber(const TExtendedFields& fields) {
    if (fields.ExponentField == ExtendedInfiniteExponentField) {
        if (fields.Significand != UINT64_C(1) << 63) return "NAN";
        return fields.Negative ? "-INF" : "INF";
    }
    if (fields.ExponentField != 0 && (fields.Significand >> 63) == 0) return "NAN";
    return {};
}

std::string_view Format(const TExtendedFields& fields, NumberTextStyle style, int precision, int decimals,
                        const TRegionalSettings& settings, TNumberTextBuffer& buffer) {
    precision = std::clamp(precision, 2, MaximumDigits);
    decimals = std::clamp(decimals, 0, MaximumDigits);
    if (const std::string_view noNumber = TextOfNoNumber(fields); !noNumber.empty()) return noNumber;
    const TEighteenDigits digits = EighteenDigits(fields);
    // In units of 10^-decimals the shown value fits 64 bits in every common case.
    const std::optional<std::uint64_t> units = ShownUnitsOf(digits, precision, decimals);
    if (!units) return FormatDigitByDigit(digits, style, precision, decimals, settings, buffer);
    const TTextMarks marks = TextMarksOf(settings);
    char* const start = buffer.Room(MostUnitsTextBytes(precision, decimals, marks));
    TTextWriter writer(start);
    PutText(writer, style, digits.Negative && *units != 0, settings, marks.Symbol,
            [&] { PutUnitsBody(writer, *units, decimals, marks); });
    return {start, static_cast<std::size_t>(writer.End() - start)};
}

}  // namespace

std::string_view FormatFields(const TExtendedFields& fields, NumberTextStyle style, int precision, int decimals,
                              const TRegionalSettings& settings, TFormatPath path, TNumberTextBuffer& buffer) {
    if (path == TFormatPath::Program) return Format(fields, style, precision, decimals, settings, buffer);
    // The reference: every text digit by digit, its 18 digits on the x87.
    if (const std::string_view noNumber = TextOfNoNumber(fields); !noNumber.empty()) return noNumber;
    return FormatDigitByDigit(EighteenDigitsOnX87(fields), style, std::clamp(precision, 2, MaximumDigits),
                              std::clamp(decimals, 0, MaximumDigits), settings, buffer);
}

char* TNumberTextBuffer::LongRoom(std::size_t bytes) {
    Long.resize(bytes);
    return Long.data();
}

// Each with the common path written in whole: a call to it, with its own frame, cost
// a tenth of a text.
[[gnu::flatten]] std::string_view FormatNumberText(Extended80 value, NumberTextStyle style, int precision,
                                                   int decimals, const TRegionalSettings& settings,
                                                   TNumberTextBuffer& buffer) {
    return Format(FieldsOf(value), style, precision, decimals, settings, buffer);
}

[[gnu::flatten]] std::string_view FormatNumberText(double value, NumberTextStyle style, int precision, int decimals,
                                                   const TRegionalSettings& settings, TNumberTextBuffer& buffer) {
    return Format(FieldsOf(value), style, precision, decimals, settings, buffer);
}

std::string FormatNumberText(Extended80 value, NumberTextStyle style, int precision, int decimals,
                             const TRegionalSettings& settings) {
    TNumberTextBuffer buffer;
    return std::string(FormatNumberText(value, style, precision, decimals, settings, buffer));
}
