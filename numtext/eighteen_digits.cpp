#include "numtext/eighteen_digits.h"

#include "numtext/fp_environment.h"

namespace {

// To a whole number in the current rounding mode (nearest, inside the number
// texts' floating-point scope); nearbyintl would save and restore the environment each time.
Extended80 RoundToWhole(Extended80 value) {
    __asm__("frndint" : "+t"(value));
    return value;
}

}  // namespace

TEighteenDigits SettledOnX87(const TExtendedFields& fields) {
    TEighteenDigits result;
    result.Negative = fields.Negative;
    const TFloatingPointScope scope;
    const Extended80 magnitude = ExtendedOf({fields.Significand, fields.ExponentField, false});
    SettleEighteenDigits(result, EstimatedExponent(fields), [&](int exponent) -> std::optional<std::uint64_t> {
        return static_cast<std::uint64_t>(RoundToWhole(ScaledOnX87(magnitude, MaximumDigits - exponent)));
    });
    return result;
}

TEighteenDigits EighteenDigitsOnX87(const TExtendedFields& fields) {
    if (fields.ExponentField == 0 && fields.Significand == 0) return {};
    return SettledOnX87(fields);
}
