// The error box's words: the full-stop rule, and the shortening of a text too long
// for the screen.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "numtext/unicode_text.h"
#include "ui/model/details_pieces.h"
#include "ui/model/error_text.h"
#include "ui/model/long_word_breaks.h"

// Tables of inputs and expected results for four steps on an error text: ending it with a full
// stop, shortening it for the box, breaking its overlong words, and splitting it into paragraphs
// for the details view. Messages go in as UTF-8, while the later steps work on UTF-16, so the
// limits and offsets here count 16-bit units. Cuts must respect whole characters throughout, but
// the shortening and the paragraphs move a cut back before the character, while the word breaks
// move it on past. The printer stands outside the unnamed namespace so that GoogleTest finds it by
// the argument's type when a comparison of pieces fails.
void PrintTo(const TTextPiece& piece, std::ostream* out) { *out << '{' << piece.Start << ", " << piece.Length << '}'; }

namespace {

// Both texts are UTF-8. They are std::string because some rows hold a NUL, which a plain C string
// would end at.
struct TTextCase {
    const char* Name;
    std::string Message;
    std::string Shown;
};

TEST(ErrorBoxWords, AFullStopIsAddedAfterACharacterAboveIt) {
    // The last character decides: the stop is added only when its code is above that of the full
    // stop, 0x2E. So the colon (0x3A) gets one, while the comma (0x2C), the hyphen (0x2D) and a
    // NUL do not. The NUL rows give their length, since the constructor would otherwise stop at
    // the NUL, and the literal is split so that \0 and the 2 after it are not read as one octal
    // escape.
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
        {"a character cut short", "a\xE2\x82", "a\xE2\x82."},
    };
    for (const TTextCase& row : cases) {
        // The expected text goes through the same conversion, so the row cut short in
        // mid-character checks only the added stop, not which units stand for the broken bytes.
        EXPECT_EQ(ErrorBoxWords(row.Message).Whole, Utf16FromUtf8(row.Shown)) << row.Name;
        // Written straight into a window's string: the same units, within the room asked.
        std::u16string room(ErrorBoxRoom(row.Message) + 1, u'#');
        // The buffer is one unit longer than the room asked for, and that last unit is a guard
        // that must still be '#' afterwards. The room may exceed the text, so only the units
        // reported as written are compared.
        const std::size_t written = WriteErrorBoxText(row.Message, room.data());
        EXPECT_EQ(room.substr(0, written), Utf16FromUtf8(row.Shown)) << row.Name;
        EXPECT_EQ(room.back(), u'#') << row.Name << ": written past the room";
    }
}

// The count is in UTF-16 units. The parentheses matter: braces would pick the constructor that
// takes a list of characters.
std::u16string Repeated(std::size_t count, char16_t unit) { return std::u16string(count, unit); }

TEST(ShownErrorText, IsWholeUpToTwoThousandUnitsAndShortenedBeyond) {
    const std::u16string suffix = u"' is not a valid floating point value.";
    // The suffix has 38 units, so 1 apostrophe + 1,961 sevens + 38 make exactly 2,000, the longest
    // text shown whole.
    const std::u16string longest = u'\'' + Repeated(MaximumWholeErrorText - 1 - suffix.size(), u'7') + suffix;
    ASSERT_EQ(longest.size(), MaximumWholeErrorText);
    EXPECT_EQ(ShownErrorText(longest), longest);
    const std::u16string oneMore = longest + u'.';
    // One unit over the limit already brings the full shortening: 1,000 units of head, the
    // ellipsis and 999 of tail, which together fill the limit of 2,000 again.
    EXPECT_EQ(ShownErrorText(oneMore).size(), 1000u + 1 + 999);
    const std::u16string million = u'\'' + Repeated(1'000'000, u'1') + suffix;
    // The head is the apostrophe and 999 ones; the tail is 961 ones and the suffix's 38 units, 999
    // in all.
    EXPECT_EQ(ShownErrorText(million), u'\'' + Repeated(999, u'1') + u'…' + Repeated(961, u'1') + suffix);
}

// A cut never falls inside a character: not between the halves of a surrogate pair,
// not between a letter and its combining mark.
TEST(ShownErrorText, KeepsWholeCharactersAtBothCuts) {
    struct TCutCase {
        const char* Name;
        std::u16string Character;
    };
    // The first two characters take 2 units and the hand with its skin tone 4, so the cut also has
    // to step back over more than one unit.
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
        // The straddling character is dropped whole at both ends, not completed. With 2 units, 999
        // x stay of the head's 1,000 and 998 z of the tail's 999; with 4 units, only 997 x stay.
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
    // A break is an inserted blank, and the count starts afresh after it: the apostrophe and 59
    // ones fill the first sixty, then come 60 ones and the last 31. Where a character straddles
    // the limit, the break waits until it ends, so a piece can pass sixty: 59 x, the e and its
    // accent are 61 units. The surrogate pair row gets no blank because nothing follows the pair.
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

// Paragraphs for the details view: each line feed ends one, a longer line is cut at
// DetailsParagraphUnits, never inside a character.
TEST(DetailsPieces, CutsAtLineFeedsAndLongLinesAtCharacterBoundaries) {
    struct TPiecesCase {
        const char* Name;
        std::u16string Whole;
        std::vector<TTextPiece> Pieces;
    };
    // Pieces are start and length in the whole text. A line feed belongs to no piece, so the next
    // one starts a unit later (1001 after a full line of 1,000), whereas a cut inside a long line
    // leaves no gap (1000). An empty text, and the end after a final line feed, still give one
    // empty piece.
    const std::vector<TPiecesCase> cases = {
        {"empty", u"", {{0, 0}}},
        {"one short line", u"abc", {{0, 3}}},
        {"line feeds", u"ab\ncd", {{0, 2}, {3, 2}}},
        {"a final line feed", u"ab\n", {{0, 2}, {3, 0}}},
        {"a line of exactly the limit", Repeated(1000, u'1') + u"\nx", {{0, 1000}, {1001, 1}}},
        {"a line of one more", Repeated(1001, u'1'), {{0, 1000}, {1000, 1}}},
        {"a long line", Repeated(2500, u'1'), {{0, 1000}, {1000, 1000}, {2000, 500}}},
        {"a surrogate pair across the limit", Repeated(999, u'x') + u"\U0001F600y", {{0, 999}, {999, 3}}},
        {"an accent across the limit", Repeated(999, u'x') + u"e\u0301y", {{0, 999}, {999, 3}}},
    };
    for (const TPiecesCase& row : cases) EXPECT_EQ(DetailsPieces(row.Whole), row.Pieces) << row.Name;
}

// Code points from 0x10000 up become a surrogate pair: 0x1F3FB leaves the offset 0xF3FB, whose
// upper bits give 0xD83C and lower ten 0xDFFB. Surrogate codes themselves are not checked for and
// must not be passed.
std::u16string Utf16Of(char32_t code) {
    if (code < 0x10000) return std::u16string(1, static_cast<char16_t>(code));
    const char32_t offset = code - 0x10000;
    return {static_cast<char16_t>(0xD800 + (offset >> 10)), static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

// The first and last code point of every run of characters that belong to the one
// before them, and the neighbours outside each run that are characters of their own
// (0x1B00 after 0x1AFF is a Balinese mark, which the runs leave to a break).
TEST(BreakLongWords, KeepsEveryCombiningCodePointWithItsCharacter) {
    struct TCodeCase {
        char32_t Code;
        bool Extends;
    };
    // A run of a single code point, 0x0E31, has one true row between its two neighbours.
    const std::vector<TCodeCase> cases = {
        {0x02FF, false},  {0x0300, true},   {0x036F, true},   {0x0370, false},  {0x0482, false},
        {0x0483, true},   {0x0489, true},   {0x048A, false},  {0x0590, false},  {0x0591, true},
        {0x05BD, true},   {0x05BE, false},  {0x060F, false},  {0x0610, true},   {0x061A, true},
        {0x061B, false},  {0x064A, false},  {0x064B, true},   {0x065F, true},   {0x0660, false},
        {0x0E30, false},  {0x0E31, true},   {0x0E32, false},  {0x0E33, false},  {0x0E34, true},
        {0x0E3A, true},   {0x0E3B, false},  {0x0E46, false},  {0x0E47, true},   {0x0E4E, true},
        {0x0E4F, false},  {0x1AAF, false},  {0x1AB0, true},   {0x1AFF, true},   {0x1DBF, false},
        {0x1DC0, true},   {0x1DFF, true},   {0x1E00, false},  {0x200B, false},  {0x200C, true},
        {0x200D, true},   {0x200E, false},  {0x20CF, false},  {0x20D0, true},   {0x20FF, true},
        {0x2100, false},  {0xFDFF, false},  {0xFE00, true},   {0xFE0F, true},   {0xFE10, false},
        {0xFE1F, false},  {0xFE20, true},   {0xFE2F, true},   {0xFE30, false},  {0x1F3FA, false},
        {0x1F3FB, true},  {0x1F3FF, true},  {0x1F400, false}, {0xE001F, false}, {0xE0020, true},
        {0xE007F, true},  {0xE0080, false}, {0xE00FF, false}, {0xE0100, true},  {0xE01EF, true},
        {0xE01F0, false},
    };
    // The word fills the limit exactly, so the code point after it stands just where a break is
    // due.
    const std::u16string word = Repeated(LongestUnbrokenWord, u'x');
    for (const TCodeCase& row : cases) {
        const std::u16string code = Utf16Of(row.Code);
        // The blank comes after a code point that extends the last x, and before one that does
        // not. The closing y is needed: without it an extending code point would end the text and
        // no blank would show where the break went.
        const std::u16string broken = row.Extends ? word + code + u" y" : word + u' ' + code + u'y';
        EXPECT_EQ(BreakLongWords(word + code + u'y'), broken) << std::hex << "U+" << static_cast<unsigned>(row.Code);
    }
}

}  // namespace
