/*
 * Checks greedy line breaking as spans of start and length over a paragraph. WrappedLines is not
 * given the text: besides the wrap flag it gets the unit count and two callbacks, one telling
 * spaces and one telling whether a stretch fits. The spans index the original text, so spaces
 * dropped at a break show as gaps between them.
 */
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

#include "ui/model/word_wrap.h"

// GoogleTest finds this by argument-dependent lookup, which would not look inside the unnamed
// namespace below.
void PrintTo(const TLineSpan& span, std::ostream* out) { *out << '{' << span.Start << ", " << span.Length << '}'; }

namespace {

struct TWrapCase {
    const char* Name;
    std::u16string_view Text;
    std::size_t Width;  // in units, each unit 1 wide
    bool WordWrap;
    std::vector<TLineSpan> Lines;
};

// Greedy, as DrawText breaks a caption with DT_WORDBREAK.
TEST(WrappedLines, BreakAtTheLastSpaceThatFitsAndDropTheSpacesThere) {
    const std::vector<TWrapCase> cases = {
        {"fits whole", u"ab cd", 5, true, {{0, 5}}},
        {"two lines", u"ab cd ef", 5, true, {{0, 5}, {6, 2}}},
        {"three lines", u"ab cd ef gh ij", 5, true, {{0, 5}, {6, 5}, {12, 2}}},
        {"a word wider than the width stays whole", u"abcdefg hi", 5, true, {{0, 7}, {8, 2}}},
        {"a single long word", u"abcdefg", 5, true, {{0, 7}}},
        {"the spaces at a break are dropped", u"ab    cd", 5, true, {{0, 2}, {6, 2}}},
        {"trailing spaces after a break leave no empty line", u"abc defg   ", 5, true, {{0, 3}, {4, 4}}},
        {"a leading space is kept", u" abcd efg", 5, true, {{0, 5}, {6, 3}}},
        {"without word wrap one line", u"ab cd ef", 5, false, {{0, 8}}},
        {"an empty paragraph is one empty line", u"", 5, true, {{0, 0}}},
        {"the total's two lines", u"Всього продано на суму 1 584,00 грн.", 23, true, {{0, 22}, {23, 13}}},
    };
    for (const TWrapCase& row : cases) {
        // Indexes without a bounds check, so only positions below the size may be asked about.
        const auto isSpace = [&](std::size_t at) { return row.Text[at] == u' '; };
        // For "ab cd ef" at width 5, "ab cd" fits with 5 units, the space at 5 is dropped and the
        // next span starts at 6.
        const auto fits = [&](std::size_t, std::size_t length) { return length <= row.Width; };
        EXPECT_EQ(WrappedLines(row.Text.size(), row.WordWrap, isSpace, fits), row.Lines) << row.Name;
    }
}

}  // namespace
