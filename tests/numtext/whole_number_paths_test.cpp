// The whole-number arithmetic against the plain x87 arithmetic it stands in for:
// bit for bit, accept for accept, on a million random texts and values of every
// kind the number texts meet, halfway cases, 19- and 20-digit mantissas, scales
// near the ends of the range and subnormal results included.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "bits.h"
#include "fp_checks.h"
#include "numtext/exceptions.h"
#include "numtext/fp_environment.h"
#include "numtext/number_text.h"
#include "numtext/shown_number.h"
#include "numtext/text_writer.h"
#include "random_cases.h"
#include "settings.h"
#include "x87_reference.h"

namespace {

// Each random text is parsed twice and each random value formatted twice, by the whole-number
// functions and by their x87 counterparts, and the outcomes must agree. A refusal becomes an empty
// value here, so that it can be compared like a result. The random helpers draw from a generator
// passed by reference, so the seed fixes the sequence of cases. The last test checks the building
// blocks against fixed numbers, which mere agreement between two paths could not do.
struct TParsed {
    std::optional<long double> Value;  // none: refused
};

// Both parsers have the same signature, so either can be passed in and both get the same settings.
// Only EConvertError counts as a refusal; another exception escapes and fails the test.
TParsed Parse(long double (*parse)(std::string_view, const TRegionalSettings&), const std::string& text) {
    try {
        return {parse(text, UkrainianSettingsWithBlank())};
    } catch (const EConvertError&) {
        return {};
    }
}

// Leading zeros are possible, so count is the length of the text and not its number of significant
// digits.
std::string Digits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
    return digits;
}

// A text of a random kind: short prices, 19 and 20 digits, long mantissas, halfway
// cases near multiples of 2^64, exponents near 500, 4932 and 4951.
std::string RandomText(std::mt19937_64& random) {
    // Gives 0 to bound - 1, as a signed number so that the subtractions below can go under zero.
    const auto pick = [&](std::uint64_t bound) { return static_cast<long long>(random() % bound); };
    // All five are drawn although one is used. A braced list is evaluated from left to right, so
    // the draws keep their order and a seed gives the same texts again. The third kind covers 4900
    // to 4959, the fourth -4960 to -4901.
    const long long exponentKinds[] = {pick(40) - 20, pick(1000) - 500, 4900 + pick(60), -4960 + pick(60),
                                       pick(9998) - 4999};
    std::string mantissa;
    switch (pick(6)) {
    case 0: mantissa = Digits(random, 1 + static_cast<int>(pick(6))); break;
    case 1: mantissa = Digits(random, 19); break;
    case 2: mantissa = Digits(random, 20); break;
    case 3: mantissa = Digits(random, 21 + static_cast<int>(pick(40))); break;
    // With 1 + pick(9) = 1, t = 0 and small = 1 the value is 2^64 + 1. A 64-bit significand has
    // steps of 2 there, so this lies exactly halfway between two neighbours.
    case 4: {
        // 2^64 * m + 2^63 * t + small: ties and near-ties of the digit loop's first rounding.
        const unsigned __int128 value = (static_cast<unsigned __int128>(1 + pick(9)) << 64) +
                                        (static_cast<unsigned __int128>(pick(2)) << 63) + static_cast<unsigned>(pick(3));
        // Digits come off the low end and go in at the front. The value is at least 2^64, so the
        // mantissa is never empty.
        for (unsigned __int128 rest = value; rest != 0; rest /= 10) {
            mantissa.insert(mantissa.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
        }
        break;
    }
    default: mantissa = Digits(random, 1 + static_cast<int>(pick(18))); break;
    }
    // The range includes both ends, so the decimal mark may come before the first digit or after
    // the last one.
    const auto point = static_cast<std::size_t>(pick(static_cast<std::uint64_t>(mantissa.size()) + 1));
    std::string text = (pick(4) == 0 ? "-" : "") + mantissa.substr(0, point) + "," + mantissa.substr(point);
    if (const long long exponent = exponentKinds[pick(5)]; exponent != 0) text += "E" + std::to_string(exponent);
    return text;
}

TEST(WholeNumberPaths, ParsingAgreesWithTheX87BitForBit) {
    const TRandomCases cases = RandomCases(20261222, 1'000'000);
    SCOPED_TRACE(cases.Describe());
    std::mt19937_64 random(cases.Seed);
    // The registers are reset and then recorded; both parsers must leave them as recorded after
    // every text, refused ones included.
    ResetFloatingPointEnvironment();
    const TFloatingPointRegisters found = CurrentFloatingPointRegisters();
    // Named rows first: ties of the digit loop (2^64 + 1, + 3) and of one rounding.
    std::vector<std::string> texts = {"18446744073709551617", "18446744073709551619", "36893488147419103233",
                                      "3689348814741910325E1", "1,7976931348623157E308", "1E-4951", "1E-4950",
                                      "3,6E-4951", "1,18973149535723176502E4932", "1,2E4932", "9E-4940"};
    for (long long i = 0; i < cases.Count; ++i) texts.push_back(RandomText(random));
    for (const std::string& text : texts) {
        const TParsed whole = Parse(ParseNumberText, text);
        const TParsed onX87 = Parse(ParseNumberTextOnX87, text);
        // Checked first, because the value of the x87 side is read below only on the strength of
        // the whole-number side having one.
        ASSERT_EQ(whole.Value.has_value(), onX87.Value.has_value()) << text;
        if (whole.Value) {
            // Comparing with == would accept 0 for -0; the comparison of bits does not.
            ASSERT_TRUE(SameBits(*whole.Value, *onX87.Value)) << text;
        }
        ASSERT_TRUE(FloatingPointEnvironmentIs(found)) << text;
    }
}

TEST(WholeNumberPaths, FormattingAgreesWithTheX87) {
    const TRandomCases cases = RandomCases(20261223, 1'000'000);
    SCOPED_TRACE(cases.Describe());
    std::mt19937_64 random(cases.Seed);
    const TRegionalSettings settings = UkrainianSettings();
    for (long long i = 0; i < cases.Count; ++i) {
        const std::uint64_t bits = random();
        long double value;
        // Even rounds take the random bits as a double, so infinities and NaNs can turn up too.
        // Odd rounds build an 80-bit value that need not be representable as a double.
        if (i % 2 == 0) {
            double narrow;
            std::memcpy(&narrow, &bits, sizeof narrow);
            value = narrow;
        } else {
            const auto exponent = static_cast<std::uint16_t>(random() % 0x10000);
            // The top bit of the 80-bit significand is explicit. With exponent 0 the shift clears
            // it, giving a subnormal or zero; with any other exponent it is set, since the x87
            // treats a clear bit there as an invalid operand.
            value = Extended(exponent, (exponent & 0x7FFF) == 0 ? bits >> 1 : bits | UINT64_C(1) << 63);
        }
        // Precision runs from 2 to 18 and decimals from 0 to 18.
        const int precision = 2 + static_cast<int>(random() % 17);
        const int decimals = static_cast<int>(random() % 19);
        // Every third round is Number while the kind of value alternates every second, so both
        // styles meet both kinds of value.
        const NumberTextStyle style = i % 3 == 0 ? NumberTextStyle::Number : NumberTextStyle::Currency;
        // Keeps whatever the previous round or the widening left in the registers from affecting
        // the reference.
        ResetFloatingPointEnvironment();
        const std::string reference = FormatNumberTextOnX87(value, style, precision, decimals, settings);
        ASSERT_EQ(FormatNumberText(value, style, precision, decimals, settings), reference)
            << "bits " << std::hex << bits << " precision " << std::dec << precision << " decimals " << decimals;
        if (i % 2 == 0) {
            // A double read from its own bits gives its widening's text.
            double narrow;
            std::memcpy(&narrow, &bits, sizeof narrow);
            TNumberTextBuffer buffer;
            ASSERT_EQ(FormatNumberText(narrow, style, precision, decimals, settings, buffer), reference)
                << "double bits " << std::hex << bits << " precision " << std::dec << precision << " decimals "
                << decimals;
        }
    }
    ResetFloatingPointEnvironment();
}

// The worked examples of the headers, as they stand there.
TEST(WholeNumberPaths, TheHeadersExamplesHold) {
    // A TBinary stands for Significand / 2^63 * 2^Exponent, so 2^63 with exponent 0 is 1.
    const TBinary one{UINT64_C(1) << 63, 0};
    const TBinary nextAfterOne{(UINT64_C(1) << 63) + 1, 0};
    // (1 + 2^-63)^2 is 1 + 2^-62 + 2^-126; the last term is far below half a step and rounds away,
    // which leaves 2^63 + 2.
    const TBinary product = Multiply(nextAfterOne, nextAfterOne);
    EXPECT_EQ(product.Significand, (UINT64_C(1) << 63) + 2);
    EXPECT_EQ(product.Exponent, 0);
    // The divisor is 1.5 * 2 = 3. The quotient's bits repeat as AAAA..., and the part cut off is
    // more than half a step, so the last digit rounds up to B.
    const TBinary third = Divide(one, DivisorOf({0xC000000000000000, 1}));
    EXPECT_EQ(third.Significand, 0xAAAAAAAAAAAAAAABu);
    EXPECT_EQ(third.Exponent, -2);
    TBinary ten = BinaryOf(10);
    EXPECT_EQ(ten.Significand, 0xA000000000000000u);
    EXPECT_EQ(ten.Exponent, 3);
    // Scale changes its argument in place: 10 times 10^-1 must give exactly 1.
    ASSERT_TRUE(Scale(ten, -1));
    EXPECT_EQ(ten.Significand, one.Significand);
    EXPECT_EQ(ten.Exponent, one.Exponent);
    // Powers up to 10^27 fit a 64-bit significand exactly, because 5^27 is below 2^63; from 10^28
    // on, the table's rounding is tested as well.
    for (int n = 0; n < 32; ++n) {
        const TBinary nearest = BinaryOf(FieldsOf(ScaledOnX87(1.0L, n)));
        EXPECT_EQ(NearestPowersOfTen[static_cast<std::size_t>(n)].Value.Significand, nearest.Significand) << n;
        EXPECT_EQ(NearestPowersOfTen[static_cast<std::size_t>(n)].Value.Exponent, nearest.Exponent) << n;
    }

    const TRegionalSettings comma = UkrainianSettingsWithBlank();
    // Blanks around the number are skipped, an exponent without digits counts as 0, and a result
    // too small for the range is 0 and no refusal.
    const struct {
        const char* Text;
        long double Value;
    } parsed[] = {{"12,5", 12.5L}, {"  7 ", 7.0L}, {",5", 0.5L}, {"1e+0002", 100.0L}, {"5e-", 5.0L}, {"1E-4999", 0.0L}};
    for (const auto& row : parsed) EXPECT_EQ(ParseNumberText(row.Text, comma), row.Value) << row.Text;
    // A sign and a mark without digits parse to minus zero, which only the sign bit tells from
    // zero.
    EXPECT_TRUE(std::signbit(ParseNumberText("-,", comma)));
    EXPECT_EQ(static_cast<double>(ParseNumberText("180,6951155", comma)), 180.69511549999998);
    // The point is not the decimal mark of these settings, and a blank between digits is refused
    // although blanks at the ends are accepted.
    for (const char* refused : {"12.5", "1 234", "INF", "1E4999", "1E5000"}) {
        EXPECT_THROW(ParseNumberText(refused, comma), EConvertError) << refused;
    }

    // Six digits are allowed. 999999.5 rounds to 1000000, which needs seven, so the text takes the
    // exponent form. -0.004 loses its sign once it rounds to zero, while -0.5 rounds away from
    // zero to -1.
    const auto currency = [&](long double value) { return FormatNumberText(value, NumberTextStyle::Currency, 6, 2, comma); };
    const auto number = [&](long double value) { return FormatNumberText(value, NumberTextStyle::Number, 6, 0, comma); };
    EXPECT_EQ(currency(1234.5L), "1 234,50 грн.");
    EXPECT_EQ(currency(-0.004L), "0,00 грн.");
    EXPECT_EQ(currency(999999.5L), "1E06");
    EXPECT_EQ(currency(-1234567.0L), "-1,23457E06");
    EXPECT_EQ(number(2.5L), "3");
    EXPECT_EQ(number(-0.5L), "-1");
    EXPECT_EQ(number(999999.5L), "1E6");

    // These digits mean 0.12345678 * 10^4 = 1234.5678. With 6 digits and 2 decimals that is 123457
    // hundredths; with 5 digits it is 1234.6, still counted in hundredths as 123460. Three digits
    // cannot hold the four before the mark, so there is no result.
    const TEighteenDigits digits{123456780000000000, 4, false};
    EXPECT_EQ(ShownUnitsOf(digits, 6, 2), 123457u);
    EXPECT_EQ(ShownUnitsOf(digits, 6, 0), 1235u);
    EXPECT_EQ(ShownUnitsOf(digits, 5, 2), 123460u);
    EXPECT_EQ(ShownUnitsOf(digits, 3, 2), std::nullopt);
    EXPECT_EQ(FormatNumberText(1234.5678L, NumberTextStyle::Number, 3, 2, comma), "1,23E03");
    EXPECT_EQ(ShownUnitsOf({999999500000000000, 6, false}, 6, 0), std::nullopt);
    // Twelve digits are dropped: 123456.78 rounds to 123457.
    EXPECT_EQ(KeptDigits(123456780000000000, 12), 123457u);
    std::array<char, 16> room{};
    for (const auto& [whole, text] : {std::pair{1234u, "1 234"}, {7u, "7"}, {999999u, "999 999"}, {1000u, "1 000"}}) {
        TTextWriter writer(room.data());
        writer.PutBelowAMillion(whole, " ");
        EXPECT_EQ(std::string_view(room.data(), static_cast<std::size_t>(writer.End() - room.data())), text);
    }
    // The count of digits, 2, sits above bit 24 and the first digit in the lowest byte, so on a
    // little-endian machine storing the entry writes "42" in reading order.
    EXPECT_EQ(LeadingDigits[42], (2u << 24) | ('2' << 8) | '4');
    // The index is offset by the first tabled exponent. Exponent 3 covers 8 up to 16, and the
    // power of ten within it is 10, whose significand is the one BinaryOf(10) gave above.
    EXPECT_EQ(OneDecadeUpFrom[static_cast<std::size_t>(3 - FirstTabledBinade)], 0xA000000000000000u);
}

}  // namespace
