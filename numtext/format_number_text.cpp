#include "numtext/format_number_text.h"

#include <algorithm>

#include "numtext/eighteen_digits.h"
#include "numtext/format_fields.h"
#include "numtext/number_text_writing.h"
#include "numtext/shown_number.h"

namespace {

// Written into each caller, so that the fields stay in registers.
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
    const TEighteenDigits digits = onX87 ? EighteenDigitsOnX87(fields) : EighteenDigits(fields);
    // In units of 10^-decimals the shown value fits 64 bits in every common case. The
    // reference writes every text digit by digit.
    const TTextMarks marks = TextMarksOf(settings);
    if (const std::optional<std::uint64_t> units = ShownUnitsOf(digits, precision, decimals); units && !onX87) {
        char* const start = buffer.Room(MostBytes(precision, precision, decimals, settings));
        TTextWriter writer(start);
        PutText(writer, TextPatternOf(style, digits.Negative && *units != 0, settings), marks.Symbol,
                [&] { PutUnitsBody(writer, *units, decimals, marks); });
        return {start, static_cast<std::size_t>(writer.End() - start)};
    }
    const TDecimalDigits number = DigitsOf(ShownNumberOf(digits, precision, decimals));
    char* const start = buffer.Room(MostBytes(number.Exponent, precision, decimals, settings));
    TTextWriter writer(start);
    if (number.Exponent > precision) {
        PutExponentForm(writer, number, decimals, marks);
    } else {
        PutText(writer, TextPatternOf(style, number.Negative, settings), marks.Symbol,
                [&] { PutNumberBody(writer, number, decimals, marks); });
    }
    return {start, static_cast<std::size_t>(writer.End() - start)};
}

}  // namespace

std::string_view FormatFields(const TExtendedFields& fields, NumberTextStyle style, int precision, int decimals,
                              const TRegionalSettings& settings, TFormatPath path, TNumberTextBuffer& buffer) {
    return Format(fields, style, precision, decimals, settings, path == TFormatPath::AllOnX87DigitByDigit, buffer);
}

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
