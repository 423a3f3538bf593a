/*
 * Checks how text becomes an extended-precision value, or is refused, under given regional
 * settings. The acceptance tables go through ExpectParse, which puts a text to both
 * TryParseNumberText and the throwing ParseNumberText and wants the same answer from each. Later
 * tests compare random texts with digit-by-digit arithmetic and check that parsing leaves the
 * caller's flags and rounding mode alone. Those flags outlive a call, which is why such tests
 * reset the environment around their work.
 */
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "numtext/exceptions.h"
#include "numtext/fp_environment.h"
#include "numtext/number_text.h"
#include "bits.h"
#include "fp_checks.h"
#include "random_cases.h"
#include "settings.h"

namespace {


struct TParseCase {
    const char* Name;
    std::string Text;
    std::optional<long double> Value;  // none: refused
};

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

void ExpectParse(const TParseCase& row, const TRegionalSettings& settings) {
    SCOPED_TRACE(row.Name);
    // The core that refuses without throwing: the same answer, the value untouched when refused.
    long double tried = 42.0L;
    const bool accepted = TryParseNumberText(row.Text, settings, tried);
    EXPECT_EQ(accepted, row.Value.has_value()) << "'" << row.Text << "'";
    if (!accepted) {
        EXPECT_TRUE(SameBits(tried, 42.0L)) << "a refusal changed the value: '" << row.Text << "'";
    }
    if (row.Value) {
        const long double value = ParseNumberText(row.Text, settings);
        // SameBits and not ==, because -0.0 == 0.0 would let the "-0" row pass with its sign lost.
        EXPECT_TRUE(SameBits(value, *row.Value)) << "got " << value << " for '" << row.Text << "'";
        return;
    }
    try {
        ParseNumberText(row.Text, settings);
        ADD_FAILURE() << "accepted '" << row.Text << "'";
    } catch (const EConvertError& error) {
        // The std::string on the right makes this compare contents, not pointers. The message must
        // quote the text whole, even in the row of a million letters.
        EXPECT_EQ(error.what(), "'" + row.Text + "' is not a valid floating point value");
    }
}

// Decimals lower the scale of the digits read as one whole number. A one with 4579 zeros, 221
// decimals and E-4999 has the scale -4999 - 221 = -5220, and its row wants zero although the
// value, 1e-420, is within the extended range. With 5000 nines and 200 decimals the digits alone,
// near 1e5200, pass the largest value of about 1.19e4932, so that text is refused.
const std::vector<TParseCase> CommaMarkCases = {
    {"decimal comma", "12,5", 12.5L},
    // The edges of the path that takes up to 19 digits and scales them in one step: a
    // 20th digit (2^64 - 1 fits, 2^64 and more are rounded by the digit loop), and
    // 10^27, the last power the factor holds exactly, against 10^28, itself rounded.
    {"nineteen digits", "9999999999999999999", 9999999999999999999.0L},
    {"nineteen digits with a fraction", "1234567890,123456789", 1234567890.123456789L},
    {"twenty digits below 2^64", "18446744073709551615", 18446744073709551615.0L},
    {"twenty digits below 2^64 with a fraction", "1234567890,1234567891", 1234567890.1234567891L},
    {"twenty digits, 2^64", "18446744073709551616", 18446744073709551616.0L},
    {"twenty nines, rounded up in the digit loop", "99999999999999999999", 1e20L},
    {"ten to the -27, one rounding", "15E-27", 1.5e-26L},
    {"ten to the -28, the factor rounded first", "15E-28", 15.0L / 1e28L},
    {"ten to the 27", "15E27", 1.5e28L},
    {"ten to the 28, the factor rounded first", "15E28", 15.0L * 1e28L},
    {"nineteen digits ten to the -27", "1234567890123456789E-27", 1234567890123456789.0L / 1e27L},
    {"blanks around", "  7 ", 7.0L},
    {"plus sign", "+4", 4.0L},
    {"leading zeros", "00012", 12.0L},
    // Found by fuzzing: more zeros than fit 64 bits counted the leading zero bits of zero.
    {"twenty-six zeros", std::string(26, '0'), 0.0L},
    {"twenty-six zeros and a fraction", std::string(26, '0') + ",5", 0.5L},
    {"mark without decimals", "12,", 12.0L},
    {"mark without whole part", ",5", 0.5L},
    {"point is not the mark", "12.5", std::nullopt},
    {"empty", "", std::nullopt},
    {"blanks only", "   ", std::nullopt},
    {"plus only", "+", std::nullopt},
    {"minus only", "-", std::nullopt},
    {"exponent without mantissa", "E5", std::nullopt},
    {"blank after sign", "- 5", std::nullopt},
    {"sign after digits", "5-", std::nullopt},
    {"group mark", "1 234", std::nullopt},
    {"second mark", "1,2,3", std::nullopt},
    {"hexadecimal", "0x10", std::nullopt},
    {"word", "INF", std::nullopt},
    {"tab is no blank", "\t5", std::nullopt},
    {"no-break space is no blank", "\xC2\xA0" "5", std::nullopt},
    {"lone mark", ",", 0.0L},
    {"negative mark", "-,", -0.0L},
    {"negative zero", "-0", -0.0L},
    {"mark with exponent", ",E5", 0.0L},
    {"exponent letter only", "5E", 5.0L},
    {"exponent plus only", "5e+", 5.0L},
    {"exponent minus only", "5e-", 5.0L},
    {"exponent leading zeros", "1e+0002", 100.0L},
    {"fraction and exponent", "12,5e-1", 1.25L},
    {"beyond the extended range", "1E4999", std::nullopt},
    {"exponent too long", "1E5000", std::nullopt},
    {"negative exponent too long", "1E-5000", std::nullopt},
    {"underflows to zero", "1E-4999", 0.0L},
    {"exponent stops at 500", "1E0000500", 1e500L},
    {"largest decade of the range", "1,1E4932", 1.1e4932L},
    {"just beyond the range", "1,19E4932", std::nullopt},
    {"tenth", "0,1", 0.1L},
    {"exponent digits beyond 4999", "5,E-5119", std::nullopt},
    {"scale at the floor gives zero", "1" + Repeat("0", 4579) + "," + Repeat("0", 221) + "E-4999", 0.0L},
    // Accumulating the digits leaves the range although the scale alone would give zero.
    {"digits beyond the range", Repeat("9", 5000) + "," + Repeat("0", 200) + "E-4999", std::nullopt},
    {"million letters", Repeat("a", 1'000'000), std::nullopt},
};

TEST(ParseNumberText, CommaMarkTable) {
    for (const TParseCase& row : CommaMarkCases) ExpectParse(row, UkrainianSettingsWithBlank());
}

// The marks change roles with the settings: here the point is the decimal mark, and the comma that
// groups thousands is refused, as the group mark is in the table above.
TEST(ParseNumberText, PointMarkTable) {
    const std::vector<TParseCase> cases = {
        {"decimal point", "12.5", 12.5L},
        {"comma is not the mark", "12,5", std::nullopt},
        {"group comma", "1,234", std::nullopt},
    };
    for (const TParseCase& row : cases) ExpectParse(row, EnglishUsSettings());
}

TEST(ParseNumberText, MultiByteMarks) {
    const TRegionalSettings narrowSpaceGroups = {",", "\u202F", "грн.", 3, 8};
    ExpectParse({"narrow no-break space as group mark", "1\u202F234", std::nullopt}, narrowSpaceGroups);
    const TRegionalSettings arabicMark = {"\u066B", "", "", 0, 0};
    ExpectParse({"multi-byte decimal mark", "12\u066B5", 12.5L}, arabicMark);
    // U+066B is the bytes D9 AB in UTF-8, so this text ends after the first byte of the mark, and
    // a match on part of a mark must not count.
    ExpectParse({"half a multi-byte mark", "12\xD9", std::nullopt}, arabicMark);
}

// Marks the grammar reads as a blank or a sign first: the same texts by every path,
// the short common ones included.
TEST(ParseNumberText, MarksThatAreBlanksOrSigns) {
    // Position decides what such a character is. At the start it is a blank or a sign; after a
    // digit, or after a sign already read, it is the decimal mark. So "--5" is a minus, a mark and
    // a 5, which makes -0.5.
    const TRegionalSettings blank = {" ", "", "", 0, 0};
    ExpectParse({"leading blank, not the mark", " 5", 5.0L}, blank);
    ExpectParse({"blank between digits", "5 25", 5.25L}, blank);
    ExpectParse({"blank at the end", "5 ", 5.0L}, blank);
    const TRegionalSettings minus = {"-", "", "", 0, 0};
    ExpectParse({"leading minus is the sign", "-5", -5.0L}, minus);
    ExpectParse({"minus between digits", "5-25", 5.25L}, minus);
    ExpectParse({"sign, then the mark", "--5", -0.5L}, minus);
    const TRegionalSettings plus = {"+", "", "", 0, 0};
    ExpectParse({"leading plus is the sign", "+5", 5.0L}, plus);
    ExpectParse({"plus between digits", "5+5", 5.5L}, plus);
}

// Values that pass parsing but do not all fit a double; what the double becomes.
TEST(ParseNumberText, NarrowingToDouble) {
    // Narrowing happens in the cast at the end, after parsing has succeeded. 1,8E308 is just above
    // DBL_MAX, about 1.7977e308, so it is finite as a long double and infinite as a double.
    const struct {
        const char* Text;
        double Narrowed;
    } cases[] = {
        {"1E309", HUGE_VAL},
        {"1e400", HUGE_VAL},
        {"1,8E308", HUGE_VAL},
        {"1,7976931348623157E308", DBL_MAX},
        {"1E-400", 0.0},
        // Rounded twice, first to extended: one unit below the nearest double.
        {"180,6951155", std::nextafter(180.6951155, 0.0)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Text);
        const long double value = ParseNumberText(row.Text, UkrainianSettingsWithBlank());
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_EQ(static_cast<double>(value), row.Narrowed);
    }
}

// Just above the floor a like mantissa scales to a value of its own.
TEST(ParseNumberText, ScaleJustAboveTheFloor) {
    // The digits make 10^4800 and the scale is -4999 - 120 = -5119, so the value is 10^-319.
    const long double value =
        ParseNumberText("1" + Repeat("0", 4680) + "," + Repeat("0", 120) + "E-4999", UkrainianSettingsWithBlank());
    // Divided in extended precision before the cast, because 1e-319 is subnormal as a double and
    // would keep only a few digits.
    EXPECT_NEAR(static_cast<double>(value / 1e-319L), 1.0, 1e-15);
}

// Whole-number mantissas with small scales take a path without the x87; it must give
// exactly what digit-by-digit extended arithmetic and one exact power of ten give.
TEST(ParseNumberText, ShortMantissasAgreeWithExtendedArithmetic) {
    const TRandomCases cases = RandomCases(7, 200000);
    SCOPED_TRACE(cases.Describe());
    std::mt19937_64 random(cases.Seed);
    long double power = 1;
    // Powers of ten up to 10^27 are exact in a 64-bit significand, as 5^27 takes 63 bits, so the
    // table itself adds no rounding.
    std::vector<long double> powers;
    for (int i = 0; i <= 27; ++i, power *= 10) powers.push_back(power);
    // Exact ties between two extended values (2^64 + 9 and 2^64 + 19, a 65th bit of 1),
    // and mantissas at the edge of 64 bits: 2^64 - 1 and 2^64.
    const std::vector<std::pair<std::string, int>> boundaries = {{"3689348814741910325", 1},
                                                                 {"3689348814741910327", 1},
                                                                 {"18446744073709551615", -3},
                                                                 {"18446744073709551616", -3}};
    // The boundary rows take the first turns. In the first, 3689348814741910325 * 10 is 2 * (2^64
    // + 9), and 2^64 + 9 needs 65 bits, so the product lies midway between two extended values.
    for (std::size_t i = 0; i < static_cast<std::size_t>(cases.Count); ++i) {
        std::string digits;
        int exponent;
        if (i < boundaries.size()) {
            std::tie(digits, exponent) = boundaries[i];
        } else {
            const int digitCount = 1 + static_cast<int>(random() % 20);
            for (int d = 0; d < digitCount; ++d) digits += static_cast<char>('0' + random() % 10);
            // From -23 to 23, inside the table of powers. The cast comes before the subtraction,
            // which in the generator's unsigned type would wrap below zero.
            exponent = static_cast<int>(random() % 47) - 23;
        }
        const std::string text = digits + "E" + std::to_string(exponent);

        // Exact while the number stays within 64 bits; past that the steps round, and the parser
        // must end on the same bits.
        long double expected = 0;
        for (const char c : digits) {
            expected = expected * 10;
            expected = expected + (c - '0');
        }
        // Divides by 10^n rather than multiplying by 10^-n, which has no exact binary form and
        // would bring in a second rounding.
        expected = exponent < 0 ? expected / powers[static_cast<std::size_t>(-exponent)]
                                : expected * powers[static_cast<std::size_t>(exponent)];
        const long double parsed = ParseNumberText(text, UkrainianSettingsWithBlank());
        ASSERT_TRUE(SameBits(parsed, expected)) << text << ": " << parsed << " instead of " << expected;
    }
    // The reference arithmetic above can leave the inexact flag pending, and the next test must
    // not inherit it.
    ResetFloatingPointEnvironment();
}

TEST(ParseNumberText, LeavesFloatingPointEnvironmentAsFound) {
    ResetFloatingPointEnvironment();
    const TFloatingPointRegisters found = CurrentFloatingPointRegisters();
    EXPECT_EQ(ParseNumberText("1,8E308", UkrainianSettingsWithBlank()), 1.8e308L);
    EXPECT_TRUE(FloatingPointEnvironmentIs(found));
    // A refusal leaves by an exception, and the registers must be back as found on that way out
    // too.
    EXPECT_THROW(ParseNumberText("1E4999", UkrainianSettingsWithBlank()), EConvertError);
    EXPECT_TRUE(FloatingPointEnvironmentIs(found));
}

// Flags the caller had pending stay pending, on either unit, and parsing adds none.
TEST(ParseNumberText, KeepsTheFlagsTheCallerHadPending) {
    // The volatile keeps the division for run time. 1 / 3 has no exact result, so it raises
    // FE_INEXACT on the x87.
    const auto raiseOnX87 = [] {
        volatile long double three = 3;
        three = 1 / three;
    };
    // The quotient 1 / 0 is an exact infinity, so this raises divide-by-zero without inexact.
    const auto raiseOnSse = [] {
        volatile double zero = 0;
        zero = 1 / zero;
    };
    const std::vector<std::string> texts = {"0,1", "1E4999", "123456789012345678901234E-30", "-,"};
    for (const auto& [raise, pending] :
         std::vector<std::pair<std::function<void()>, int>>{{raiseOnX87, FE_INEXACT}, {raiseOnSse, FE_DIVBYZERO}}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            ResetFloatingPointEnvironment();
            raise();
            // Makes sure the setup itself gave the one flag expected; otherwise the check after
            // parsing would prove nothing.
            ASSERT_EQ(std::fetestexcept(FE_ALL_EXCEPT), pending);
            try {
                ParseNumberText(text, UkrainianSettingsWithBlank());
            } catch (const EConvertError&) {
            }
            EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), pending);
        }
    }
    ResetFloatingPointEnvironment();
}

TEST(ParseNumberText, WorksInNearestModeWhateverTheCallerSet) {
    ResetFloatingPointEnvironment();
    std::fesetround(FE_UPWARD);
    const long double tenth = ParseNumberText("0,1", UkrainianSettingsWithBlank());
    // Mode and flags are read before the reset, which would wipe both. 0.1 has no exact binary
    // form, so the conversion must round, yet no flag may be left pending.
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    ResetFloatingPointEnvironment();
    EXPECT_TRUE(SameBits(tenth, 0.1L));
}


}  // namespace
