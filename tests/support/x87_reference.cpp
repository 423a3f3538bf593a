/*
 * Both directions reuse the program's own steps but pick the x87 route explicitly, so a test can
 * compare its results with the ordinary ones.
 */
#include "x87_reference.h"

#include "numtext/exceptions.h"
#include "numtext/format_fields.h"
#include "numtext/number_text_scan.h"
#include "numtext/parse_on_x87.h"

std::string FormatNumberTextOnX87(Extended80 value, NumberTextStyle style, int precision, int decimals,
                                  const TRegionalSettings& settings) {
    TNumberTextBuffer buffer;
    // Copied into a string that owns its characters, as the buffer ends with this call.
    return std::string(FormatFields(FieldsOf(value), style, precision, decimals, settings,
                                    TFormatPath::AllOnX87DigitByDigit, buffer));
}

bool TryParseNumberTextOnX87(std::string_view text, const TRegionalSettings& settings, Extended80& value) {
    TNumberTextParts parts;
    // A text that does not match stops here, before any arithmetic.
    return MatchNumberText(text, settings.DecimalMark, parts) && ParsedOnX87(parts, value);
}

Extended80 ParseNumberTextOnX87(std::string_view text, const TRegionalSettings& settings) {
    Extended80 value;
    // The return below relies on RejectNumberText not coming back.
    if (!TryParseNumberTextOnX87(text, settings, value)) RejectNumberText(text);
    return value;
}
