#include "numtext/parse_on_x87.h"

#include <cmath>

#include "numtext/fp_environment.h"

namespace {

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

}  // namespace

bool ParsedOnX87(const TNumberTextParts& parts, Extended80& value) {
    const long long scale = ScaleOf(parts);
    const TFloatingPointScope scope;
    Extended80 magnitude = AccumulatedDigitsOnX87(parts);
    if (std::isinf(magnitude)) return false;
    magnitude = scale <= ScaleFloor ? 0 : ScaledOnX87(magnitude, scale);
    if (std::isinf(magnitude)) return false;
    value = parts.Negative ? -magnitude : magnitude;
    return true;
}
