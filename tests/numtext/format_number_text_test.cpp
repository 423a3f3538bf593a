/*
 * Checks the text FormatNumberText gives for extended-precision values in currency and number
 * style, to the exact byte. Tables of value, settings and text go through CurrencyText and
 * NumberText, which fix the precision and decimals; other tests choose their own. Values that no
 * literal spells are built from their bits, and random ones are compared with digits worked out
 * separately in ReferenceDigits. The floating-point flags outlive a call, so tests that judge them
 * reset the environment first.
 */
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numtext/fp_environment.h"
#include "numtext/number_text.h"
#include "bits.h"
#include "fp_checks.h"
#include "random_cases.h"
#include "settings.h"

namespace {

struct TFormatCase {
    const char* Name;
    long double Value;
    std::string Text;
    TRegionalSettings Settings = UkrainianSettingsWithBlank();
};

// Six significant digits and two decimals: 12345.678 is cut to 12345.7 and then padded to 12
// 345,70.
std::string CurrencyText(long double value, const TRegionalSettings& settings) {
    return FormatNumberText(value, NumberTextStyle::Currency, 6, 2, settings);
}

// No decimals, but the same six digits; the exponent form may still show a fraction, as in
// 1,23457E6 for 1234567.
std::string NumberText(long double value, const TRegionalSettings& settings) {
    return FormatNumberText(value, NumberTextStyle::Number, 6, 0, settings);
}

TRegionalSettings WithoutGroupMark() {
    TRegionalSettings settings = UkrainianSettingsWithBlank();
    settings.GroupMark.clear();
    return settings;
}

// The blank belongs to the pattern and not to the symbol, so the text for 5 still ends in one.
TRegionalSettings WithoutSymbol() {
    TRegionalSettings settings = UkrainianSettingsWithBlank();
    settings.CurrencySymbol.clear();
    return settings;
}

// Rounding comes before the choice of form: 999999.5 rounds to 1000000 at six digits, which has
// seven whole digits, so it is written 1E06, while 999999.4 stays 999 999,00. The sign is also
// settled after rounding, which is why -0.004 gives 0,00 and -0.005 gives -0,01.
TEST(FormatNumberText, CurrencyTextTable) {
    const std::vector<TFormatCase> cases = {
        {"zero", 0.0L, "0,00 грн."},
        {"negative zero is not negative", -0.0L, "0,00 грн."},
        {"two decimals written", 12.5L, "12,50 грн."},
        {"grouped thousands", 1234.5L, "1 234,50 грн."},
        {"six significant digits only", 12345.678L, "12 345,70 грн."},
        {"rounded to six digits", 123456.7L, "123 457,00 грн."},
        {"largest six-digit amount", 999999.4L, "999 999,00 грн."},
        {"carry past six digits takes the exponent form", 999999.5L, "1E06"},
        {"seven whole digits take the exponent form", 1234567.0L, "1,23457E06"},
        {"negative exponent form", -1234567.0L, "-1,23457E06"},
        {"large exponent", 1e300L, "1E300"},
        {"an eighth rounds half away from zero", 0.125L, "0,13 грн."},
        {"half a cent rounds up", 0.005L, "0,01 грн."},
        {"below half a cent is zero", 0.004L, "0,00 грн."},
        {"negative below half a cent is zero, not negative", -0.004L, "0,00 грн."},
        {"negative half a cent rounds away from zero", -0.005L, "-0,01 грн."},
        {"negative pattern 8", -12.5L, "-12,50 грн."},
        {"negative pattern 15", -1234.5L, "(1 234,50 грн.)", WithNegativePattern(UkrainianSettingsWithBlank(), 15)},
        {"negative pattern 4", -1234.5L, "(1 234,50грн.)", WithNegativePattern(UkrainianSettingsWithBlank(), 4)},
        {"no group mark", 1234.5L, "1234,50 грн.", WithoutGroupMark()},
        {"empty symbol keeps its blank", 5.0L, "5,00 ", WithoutSymbol()},
        {"positive pattern above 3 counts as 3", 12.5L, "12,50 грн.", WithPositivePattern(UkrainianSettingsWithBlank(), 7)},
        // The stored double, not the typed text, is what rounds: 9.995 is just below.
        {"the double just below 9.995", 9.995, "9,99 грн."},
        {"the double just below 1000 carries", 999.99999999999989, "1 000,00 грн."},
        {"beyond the double range", 1e4000L, "1E4000"},
    };
    for (const TFormatCase& row : cases) {
        EXPECT_EQ(CurrencyText(row.Value, row.Settings), row.Text) << row.Name;
    }
}

// Halves go away from zero, not to the even digit: 2.5 gives 3, where ties to even would give 2.
// The sign is lost when nothing is left after rounding, so -0.4 is 0 and -0.5 is -1.
TEST(FormatNumberText, NumberTextTable) {
    const std::vector<TFormatCase> cases = {
        {"2.5 rounds half away from zero", 2.5L, "3"},
        {"1.5 rounds half away from zero", 1.5L, "2"},
        {"one half rounds to one", 0.5L, "1"},
        {"below one half is zero", 0.4L, "0"},
        {"negative below one half is zero, not negative", -0.4L, "0"},
        {"negative one half rounds away from zero", -0.5L, "-1"},
        {"negative 2.5 rounds away from zero", -2.5L, "-3"},
        {"grouped thousand", 1000.0L, "1 000"},
        {"six digits grouped", 123456.0L, "123 456"},
        {"carry past six digits", 999999.5L, "1E6"},
        {"a million takes the exponent form", 1000000.0L, "1E6"},
        {"seven digits rounded to six", 1234567.0L, "1,23457E6"},
        {"trailing zeros dropped in the exponent form", 1.2e7L, "1,2E7"},
        {"the smallest subnormal", std::numeric_limits<long double>::denorm_min(), "0"},
    };
    for (const TFormatCase& row : cases) {
        EXPECT_EQ(NumberText(row.Value, row.Settings), row.Text) << row.Name;
    }
}

// Encodings given by their bits (sign and biased exponent, 64-bit significand
// with its explicit integer bit), the non-canonical ones of the x87 included.
TEST(FormatNumberText, EncodingsByTheirBits) {
    // The top bit of SignAndExponent is the sign and the other 15 are the exponent, biased by
    // 0x3FFF. So 0x3FFF with only the integer bit set is 1.0, and 0xFFFE is 0x7FFE with the sign
    // added.
    const struct {
        const char* Name;
        std::uint16_t SignAndExponent;
        std::uint64_t Significand;
        const char* Currency;
        const char* Number;
    } cases[] = {
        {"negative zero", 0x8000, 0x0000000000000000, "0,00 грн.", "0"},
        {"smallest subnormal", 0x0000, 0x0000000000000001, "0,00 грн.", "0"},
        {"largest subnormal", 0x0000, 0x7FFFFFFFFFFFFFFF, "0,00 грн.", "0"},
        {"pseudo-denormal: integer bit set with exponent 0", 0x0000, 0x8000000000000000, "0,00 грн.", "0"},
        {"smallest normal", 0x0001, 0x8000000000000000, "0,00 грн.", "0"},
        {"one", 0x3FFF, 0x8000000000000000, "1,00 грн.", "1"},
        {"largest finite value", 0x7FFE, 0xFFFFFFFFFFFFFFFF, "1,18973E4932", "1,18973E4932"},
        {"negative largest finite value", 0xFFFE, 0xFFFFFFFFFFFFFFFF, "-1,18973E4932", "-1,18973E4932"},
        {"unnormal: no integer bit, exponent not zero", 0x3FFF, 0x4000000000000000, "NAN", "NAN"},
        {"unnormal with zero significand", 0x4000, 0x0000000000000000, "NAN", "NAN"},
        {"infinity", 0x7FFF, 0x8000000000000000, "INF", "INF"},
        {"negative infinity", 0xFFFF, 0x8000000000000000, "-INF", "-INF"},
        {"pseudo-infinity: no integer bit", 0x7FFF, 0x0000000000000000, "NAN", "NAN"},
        {"pseudo-NaN: no integer bit", 0x7FFF, 0x4000000000000001, "NAN", "NAN"},
        {"quiet NaN", 0x7FFF, 0xC000000000000000, "NAN", "NAN"},
        {"signalling NaN", 0x7FFF, 0xA000000000000000, "NAN", "NAN"},
    };
    for (const auto& row : cases) {
        // Reset for each row, so that a flag left by one encoding is not blamed on the next.
        ResetFloatingPointEnvironment();
        const long double value = Extended(row.SignAndExponent, row.Significand);
        EXPECT_EQ(CurrencyText(value, UkrainianSettingsWithBlank()), row.Currency) << row.Name;
        EXPECT_EQ(NumberText(value, UkrainianSettingsWithBlank()), row.Number) << row.Name;
        EXPECT_TRUE(FloatingPointEnvironmentIsSound()) << row.Name;
    }
    ResetFloatingPointEnvironment();
}

// A symbol is copied in place by its length (up to 3, 4 to 7, 8 to 16 bytes), and by the
// library past that: each length at the edges of those.
TEST(FormatNumberText, CurrencySymbolsOfEveryLength) {
    // Lengths are in UTF-8 bytes, not characters: ₴ is 3, Ft.€ is 6, грн. is 7, and the Latin rows
    // of 8 and 16 are followed by one of 17.
    for (const std::string symbol : {"$", "Kč", "₴", "Ft.€", "руб", "грн.", "ABCDEFGH", "ABCDEFGHIJKLMNOP",
                                     "ABCDEFGHIJKLMNOPQ", "a symbol longer than any the regional settings give"}) {
        TRegionalSettings settings = UkrainianSettingsWithBlank();
        settings.CurrencySymbol = symbol;
        EXPECT_EQ(CurrencyText(1234.5L, settings), "1 234,50 " + symbol) << symbol.size() << " bytes";
        // Pattern 9 puts the symbol before the number, so a copy of the wrong length would show in
        // the digits that follow.
        EXPECT_EQ(CurrencyText(-1234.5L, WithNegativePattern(settings, 9)), "-" + symbol + " 1 234,50")
            << symbol.size() << " bytes";
    }
}

TEST(FormatNumberText, EveryCurrencyPatternRow) {
    // The index in this list is the pattern number, so the order matters. Row 16 repeats the text
    // of row 15, as row 4 of the positive list repeats row 3: a number above the range counts as
    // the highest.
    const std::vector<std::string> negative = {
        "(грн.1 234,50)", "-грн.1 234,50", "грн.-1 234,50", "грн.1 234,50-",  "(1 234,50грн.)",  "-1 234,50грн.",
        "1 234,50-грн.",  "1 234,50грн.-", "-1 234,50 грн.", "-грн. 1 234,50", "1 234,50 грн.-", "грн. 1 234,50-",
        "грн. -1 234,50", "1 234,50- грн.", "(грн. 1 234,50)", "(1 234,50 грн.)", "(1 234,50 грн.)"};
    for (std::size_t row = 0; row < negative.size(); ++row) {
        const auto settings = WithNegativePattern(UkrainianSettingsWithBlank(), static_cast<std::uint8_t>(row));
        EXPECT_EQ(CurrencyText(-1234.5L, settings), negative[row]) << "negative row " << row;
    }
    const std::vector<std::string> positive = {"грн.1 234,50", "1 234,50грн.", "грн. 1 234,50", "1 234,50 грн.",
                                               "1 234,50 грн."};
    for (std::size_t row = 0; row < positive.size(); ++row) {
        const auto settings = WithPositivePattern(UkrainianSettingsWithBlank(), static_cast<std::uint8_t>(row));
        EXPECT_EQ(CurrencyText(1234.5L, settings), positive[row]) << "positive row " << row;
    }
}

// Precision and decimals other than the program's own pair.
TEST(FormatNumberText, OtherPrecisionsAndDecimals) {
    // Decimals also sets the least number of exponent digits, up to four: three give 1,2E002 and
    // four give 1,23457E0006, but five give E6 with no padding. Digits past the precision are
    // written as zeros, so 123.456 at precision 3 with three decimals is 123,000.
    const struct {
        long double Value;
        int Precision;
        int Decimals;
        const char* Text;
    } cases[] = {
        {1234.5678, 18, 4, "1 234,5678"},
        {0.1, 18, 18, "0,100000000000000006"},
        {1234567.0L, 6, 4, "1,23457E0006"},
        {1234567.0L, 6, 5, "1,23457E6"},
        {1e20L, 18, 0, "1E20"},
        {123.456L, 3, 3, "123,000"},
        {123.456L, 2, 3, "1,2E002"},
        {0.000123L, 6, 6, "0,000123"},
        {5e-7L, 6, 6, "0,000001"},
        {-4.9e-7L, 6, 6, "0,000000"},
        {98765.4321L, 5, 1, "98 765,0"},
        {98765.4321L, 3, 1, "9,88E4"},
        // Below 10^Precision the whole part is written, at it the exponent form; up to 19
        // digits in units of the last decimal take the short path, 20 the long one.
        {999999.4L, 6, 0, "999 999"},
        {999999.5L, 6, 0, "1E6"},
        {1e6L, 6, 0, "1E6"},
        {123456789012345678.0L, 18, 1, "123 456 789 012 345 678,0"},
        {123456789012345678.0L, 18, 2, "123 456 789 012 345 678,00"},
        {0.25L, 18, 18, "0,250000000000000000"},
        {0.25L, 18, 17, "0,25000000000000000"},
        // A carry where the precision cuts the digits, a decade up: at six digits, and at
        // 17 with three decimals, 10^19 units.
        {99999.995L, 6, 2, "100 000,00"},
        {9999999999999999.9990234375L, 17, 3, "10 000 000 000 000 000,000"},
        {9999999999999999.9990234375L, 16, 3, "1E016"},
    };
    // The last two rows differ by precision alone: 9999999999999999.9990234375 cut to 17 digits
    // carries to 10^16, which is below 10^17 and is written whole; at precision 16 the same carry
    // reaches 10^Precision and gives 1E016.
    for (const auto& row : cases) {
        EXPECT_EQ(FormatNumberText(row.Value, NumberTextStyle::Number, row.Precision, row.Decimals, UkrainianSettingsWithBlank()),
                  row.Text)
            << "value " << row.Value << " precision " << row.Precision << " decimals " << row.Decimals;
    }
}

TEST(FormatNumberText, NonFiniteValues) {
    const auto format = [](long double value, NumberTextStyle style) {
        return FormatNumberText(value, style, 6, 2, UkrainianSettingsWithBlank());
    };
    const long double infinity = std::numeric_limits<long double>::infinity();
    // A value that is not finite carries no symbol, group mark or decimals, so both styles must
    // give the same text.
    for (const NumberTextStyle style : {NumberTextStyle::Currency, NumberTextStyle::Number}) {
        EXPECT_EQ(format(infinity, style), "INF");
        EXPECT_EQ(format(-infinity, style), "-INF");
        EXPECT_EQ(format(std::numeric_limits<long double>::quiet_NaN(), style), "NAN");
    }
}

// Found by fuzzing: comparing a signalling NaN left the invalid-operation flag pending.
TEST(FormatNumberText, SignallingNaNLeavesNoFlagPending) {
    ResetFloatingPointEnvironment();
    // Taken after the reset and before the call, so whatever the call leaves changed shows up in
    // the comparison below.
    const TFloatingPointRegisters found = CurrentFloatingPointRegisters();
    const long double signalling = std::numeric_limits<long double>::signaling_NaN();
    EXPECT_EQ(FormatNumberText(signalling, NumberTextStyle::Number, 6, 0, UkrainianSettingsWithBlank()), "NAN");
    EXPECT_TRUE(FloatingPointEnvironmentIs(found));
}

TEST(FormatNumberText, MultiByteGroupMark) {
    // U+202F takes three bytes in UTF-8. Groups are counted in digits, so 1234.5 still splits
    // after the 1, and the mark must go in whole.
    const TRegionalSettings settings = {",", "\u202F", "грн.", 3, 8};
    EXPECT_EQ(CurrencyText(1234.5L, settings), "1\u202F234,50 грн.");
    EXPECT_EQ(NumberText(-123456.0L, settings), "-123\u202F456");
}

// Formatting a value of the double range, as the program does, is exact or merely inexact.
TEST(FormatNumberText, LeavesASoundFloatingPointEnvironment) {
    ResetFloatingPointEnvironment();
    CurrencyText(1234567.89, UkrainianSettingsWithBlank());
    EXPECT_TRUE(FloatingPointEnvironmentIsSound());
}

}  // namespace

namespace {

// The 18 digits and the exponent as the x87 makes them: |v| * 10^(18 - E) with an exact
// power of ten, rounded to a whole number by nearbyint, E settled so that it has 18 digits.
std::pair<std::string, int> ReferenceDigits(double value) {
    long double power = 1;
    std::vector<long double> powers;
    for (int i = 0; i <= 18; ++i, power *= 10) powers.push_back(power);
    // 12.5 is not below 10 but is below 100, so E becomes 2 and 12.5 * 10^16 gives
    // 125000000000000000, which has 18 digits.
    int exponent = 1;
    while (std::fabs(value) >= static_cast<double>(powers[static_cast<std::size_t>(exponent)])) ++exponent;
    // nearbyint follows the current rounding mode, so the reference relies on the default nearest
    // mode, ties to even.
    const long double whole = std::nearbyint(std::fabs(static_cast<long double>(value)) *
                                             powers[static_cast<std::size_t>(18 - exponent)]);
    // A carry to 10^18 has 19 digits, so it is given as a lone 1 with E one higher.
    if (whole == 1e18L) return {"1", exponent + 1};
    // For a value in range, whole is at least 10^17, so a digit other than zero stops the
    // stripping before the string runs empty.
    std::string digits = std::to_string(static_cast<unsigned long long>(whole));
    while (digits.back() == '0') digits.pop_back();
    return {digits, exponent};
}

}  // namespace

// Values of 1 to 10^18 take a path in whole numbers; with precision and decimals 18 the text
// shows all 18 digits, which must be those of extended arithmetic, ties to even included.
TEST(FormatNumberText, EighteenDigitsAgreeWithExtendedArithmetic) {
    // Without a group mark the comma is the one character that is not a digit, and its position is
    // the number of whole digits.
    const TRegionalSettings plain = {",", "", "", 0, 0};
    const TRandomCases cases = RandomCases(11, 100000);
    SCOPED_TRACE(cases.Describe());
    std::mt19937_64 random(cases.Seed);
    // Exact ties of the whole-number rounding: 1 + odd / 2^18 times 10^17 ends in .5.
    std::vector<double> values = {1 + 1.0 / (1 << 18), 1 + 3.0 / (1 << 18), 9.999999999999999e17, 1.0};
    for (long long i = 0; i < cases.Count; ++i) {
        // The magnitude runs from 10^0 to 10^17 and the factor below from 1 to just under 10,
        // which spreads the values over 18 decades.
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 18));
        values.push_back(magnitude * (1 + 9 * static_cast<double>(random() % 1000000007) / 1000000007.0));
    }
    for (const double value : values) {
        // ReferenceDigits would read past its powers for such a value.
        if (value >= 1e18) continue;
        const std::string text = FormatNumberText(value, NumberTextStyle::Number, 18, 18, plain);
        // For 12.5 the mark is at 2, the expected exponent, and the digits without the padding
        // zeros are 125.
        const std::size_t mark = text.find(',');
        std::string digits = text.substr(0, mark) + text.substr(mark + 1);
        while (digits.back() == '0') digits.pop_back();
        const auto [expectedDigits, expectedExponent] = ReferenceDigits(value);
        ASSERT_EQ(digits, expectedDigits) << "value " << value;
        ASSERT_EQ(static_cast<int>(mark), expectedExponent) << "value " << value;
    }
}
