// UTF-8 and UTF-16 both ways, and what is no character in its encoding.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "numtext/unicode_text.h"

namespace {

// The same text in both encodings. In the tests of malformed input one side is the input and the
// other the expected output, depending on the direction.
struct TPairCase {
    const char* Name;
    std::string Utf8;
    std::u16string Utf16;
};

// The row with NUL inside gives its length of 3 explicitly; built from the bare literal, the
// strings would end after "1".
TEST(UnicodeText, WellFormedTextsRoundTrip) {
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

// In these rows each byte that cannot be part of a character is replaced by itself: the over-long
// C0 AF gives two replacement characters and the encoded surrogate ED A0 80 gives three.
TEST(UnicodeText, WhatIsNoCharacterBecomesTheReplacementCharacter) {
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

}  // namespace
