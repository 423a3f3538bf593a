// UTF-8 and UTF-16 both ways, and what is no character in its encoding.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "numtext/unicode_text.h"

namespace {

// Pairs of the same text in UTF-8 and UTF-16 drive the conversion checks. A well-formed pair must
// convert exactly in either direction, while a malformed one is checked only from its malformed
// side, because U+FFFD does not tell which bytes or units it replaced. A mismatch names its row
// and the loop goes on, so one run shows every failing row.
struct TPairCase {
    const char* Name;
    std::string Utf8;
    std::u16string Utf16;
};

TEST(UnicodeText, WellFormedTextsRoundTrip) {
    // The NUL row gives its length, 3, since a string built from a bare literal would end at the
    // first NUL. Its literal is split because "\02" would be read as a single octal escape.
    const std::vector<TPairCase> cases = {
        {"empty", "", u""},
        {"Latin", "1234,5", u"1234,5"},
        {"Cyrillic", "Ціна - 1 500,00 грн.", u"Ціна - 1 500,00 грн."},
        {"the narrow no-break space", "1\u202F500", u"1\u202F500"},
        {"outside the first plane", "\U0001F600", u"\U0001F600"},
        {"the last character", "\U0010FFFF", u"\U0010FFFF"},
        {"NUL inside", std::string("1\0" "2", 3), std::u16string(u"1\0" u"2", 3)},
    };
    for (const TPairCase& row : cases) {
        EXPECT_EQ(Utf16FromUtf8(row.Utf8), row.Utf16) << row.Name;
        EXPECT_EQ(Utf8FromUtf16(row.Utf16), row.Utf8) << row.Name;
    }
}

TEST(UnicodeText, WhatIsNoCharacterBecomesTheReplacementCharacter) {
    // "\x80" and "b" are separate literals because a hex escape swallows every hex digit that
    // follows, and 'b' is one. ED A0 80 would decode to D800, a surrogate, so its three bytes give
    // three replacements.
    const std::vector<TPairCase> fromUtf8 = {
        {"a lone continuation byte", "a\x80" "b", u"a\uFFFDb"},
        {"a cut sequence at the end", "a\xD0", u"a\uFFFD"},
        {"an over-long encoding", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const TPairCase& row : fromUtf8) EXPECT_EQ(Utf16FromUtf8(row.Utf8), row.Utf16) << row.Name;
    const std::vector<TPairCase> fromUtf16 = {
        {"a lone high surrogate", "a\uFFFD", std::u16string(u"a") + char16_t(0xD800)},
        {"a lone low surrogate first", "\uFFFDa", std::u16string(1, char16_t(0xDC00)) + u"a"},
        {"two high surrogates", "\uFFFD\U0001F600", std::u16string(1, char16_t(0xD83D)) + u"\U0001F600"},
    };
    for (const TPairCase& row : fromUtf16) EXPECT_EQ(Utf8FromUtf16(row.Utf16), row.Utf8) << row.Name;
}

// Every form of bytes that is no UTF-8 character, as bit patterns: each byte that
// starts no well-formed sequence becomes one U+FFFD, and decoding goes on with the
// next byte, as the systems' own conversions do.
TEST(UnicodeText, EveryInvalidUtf8FormBecomesOneReplacementPerByte) {
    const std::u16string one = u"\uFFFD", two = u"\uFFFD\uFFFD", three = u"\uFFFD\uFFFD\uFFFD",
                         four = u"\uFFFD\uFFFD\uFFFD\uFFFD";
    // Rows sit on both sides of each limit: ED 9F BF is D7FF and valid, ED A0 80 is D800 and not.
    // In E2 82 'a' the lead byte fails, then 82 fails as a lone continuation byte, and the letter
    // survives: two replacements and "a".
    const std::vector<TPairCase> cases = {
        {"over-long 2 bytes, NUL", "\xC0\x80", two},
        {"over-long 2 bytes, the last", "\xC1\xBF", two},
        {"over-long 3 bytes, '.'", "\xE0\x80\xAE", three},
        {"over-long 3 bytes, U+07FF", "\xE0\x9F\xBF", three},
        {"over-long 4 bytes, U+FFFF", "\xF0\x8F\xBF\xBF", four},
        {"the first surrogate, D800", "\xED\xA0\x80", three},
        {"the last surrogate, DFFF", "\xED\xBF\xBF", three},
        {"just above U+10FFFF", "\xF4\x90\x80\x80", four},
        {"a lead byte beyond F4", "\xF5\x80\x80\x80", four},
        {"FE and FF", "\xFE\xFF", two},
        {"3 bytes cut at the end", "\xE2\x82", two},
        {"4 bytes cut at the end", "\xF0\x9F\x98", three},
        {"3 bytes cut by a letter", "\xE2\x82" "a", two + u"a"},
        {"lone continuation bytes", "\x80\xBF", two},
        {"well-formed after a bad byte", "\xFF\xE2\x82\xB4", one + u"\u20B4"},
        {"the last character before the surrogates, D7FF", "\xED\x9F\xBF", u"\uD7FF"},
        {"the first after them, E000", "\xEE\x80\x80", u"\uE000"},
    };
    for (const TPairCase& row : cases) EXPECT_EQ(Utf16FromUtf8(row.Utf8), row.Utf16) << row.Name;
}

}  // namespace
