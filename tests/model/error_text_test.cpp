// The error box's words: the full-stop rule, and the shortening of a text too long
// for the screen.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ui/model/error_text.h"

namespace {

struct TTextCase {
    const char* Name;
    std::string Message;
    std::string Shown;
};

TEST(ErrorBoxText, AFullStopIsAddedAfterACharacterAboveIt) {
    const std::vector<TTextCase> cases = {
        {"empty", "", ""},
        {"a letter", "Floating point overflow", "Floating point overflow."},
        {"a digit", "code 7", "code 7."},
        {"a colon", "list:", "list:."},
        {"a semicolon", "a;", "a;."},
        {"a Cyrillic letter", "Помилка", "Помилка."},
        {"a character outside the first plane", "x\U0001F600", "x\U0001F600."},
        {"a quoted text", "'x' is not a valid floating point value", "'x' is not a valid floating point value."},
        {"a full stop", "done.", "done."},
        {"a blank", "trailing ", "trailing "},
        {"an exclamation mark", "wow!", "wow!"},
        {"an apostrophe", "'q'", "'q'"},
        {"a parenthesis", "(x)", "(x)"},
        {"a comma", "a,", "a,"},
        {"a hyphen", "a-", "a-"},
        {"a single full stop", ".", "."},
        {"a NUL inside", std::string("'1\0" "2'", 5), std::string("'1\0" "2'", 5)},
        {"a NUL last", std::string("a\0", 2), std::string("a\0", 2)},
    };
    for (const TTextCase& row : cases) EXPECT_EQ(ErrorBoxText(row.Message), row.Shown) << row.Name;
}

std::u16string Repeated(std::size_t count, char16_t unit) { return std::u16string(count, unit); }

TEST(ShownErrorText, IsWholeUpToTwoThousandUnitsAndShortenedBeyond) {
    const std::u16string suffix = u"' is not a valid floating point value.";
    const std::u16string longest = u'\'' + Repeated(MaximumWholeErrorText - 1 - suffix.size(), u'7') + suffix;
    ASSERT_EQ(longest.size(), MaximumWholeErrorText);
    EXPECT_EQ(ShownErrorText(longest), longest);
    const std::u16string oneMore = longest + u'.';
    EXPECT_EQ(ShownErrorText(oneMore).size(), 1000u + 1 + 999);
    const std::u16string million = u'\'' + Repeated(1'000'000, u'1') + suffix;
    EXPECT_EQ(ShownErrorText(million), u'\'' + Repeated(999, u'1') + u'…' + Repeated(961, u'1') + suffix);
}

// A cut never falls inside a character: not between the halves of a surrogate pair,
// not between a letter and its combining mark.
TEST(ShownErrorText, KeepsWholeCharactersAtBothCuts) {
    struct TCutCase {
        const char* Name;
        std::u16string Character;
    };
    const std::vector<TCutCase> cases = {
        {"a surrogate pair", u"\U0001F600"},
        {"a combining accent", u"e\u0301"},
        {"a skin-tone modifier", u"\U0001F44B\U0001F3FD"},
    };
    for (const TCutCase& row : cases) {
        const std::size_t size = row.Character.size();
        // The character straddles both cuts: at unit 1,000 of the head, at the tail's first unit.
        const std::u16string text = Repeated(1000 - size + 1, u'x') + row.Character + Repeated(3000, u'y') +
                                    row.Character + Repeated(999 - 1, u'z');
        EXPECT_EQ(ShownErrorText(text), Repeated(1000 - size + 1, u'x') + u'…' + Repeated(999 - 1, u'z')) << row.Name;
    }
}

TEST(BreakLongWords, BreaksOnlyInsideWordsLongerThanSixtyUnits) {
    struct TBreakCase {
        const char* Name;
        std::u16string Shown;
        std::u16string Broken;
    };
    const std::u16string suffix = u"' is not a valid floating point value.";
    const std::vector<TBreakCase> cases = {
        {"a short message", u"Floating point overflow.", u"Floating point overflow."},
        {"a word of sixty", Repeated(60, u'7') + u" x", Repeated(60, u'7') + u" x"},
        {"a word of sixty-one", Repeated(61, u'7'), Repeated(60, u'7') + u' ' + u'7'},
        {"a quoted long text", u'\'' + Repeated(150, u'1') + suffix,
         u'\'' + Repeated(59, u'1') + u' ' + Repeated(60, u'1') + u' ' + Repeated(31, u'1') + suffix},
        {"blanks start a new word", Repeated(40, u'a') + u' ' + Repeated(40, u'b'),
         Repeated(40, u'a') + u' ' + Repeated(40, u'b')},
        {"so do line breaks", Repeated(40, u'a') + u'\n' + Repeated(40, u'b'),
         Repeated(40, u'a') + u'\n' + Repeated(40, u'b')},
        {"never between a letter and its accent", Repeated(59, u'x') + u"e\u0301" + u"z",
         Repeated(59, u'x') + u"e\u0301 z"},
        {"never inside a surrogate pair", Repeated(59, u'x') + u"\U0001F600",
         Repeated(59, u'x') + u"\U0001F600"},
    };
    for (const TBreakCase& row : cases) EXPECT_EQ(BreakLongWords(row.Shown), row.Broken) << row.Name;
}

}  // namespace
