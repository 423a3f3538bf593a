/*
 * Checks how HoldsAnUnbreakableRun tells text with a stretch too long to wrap at words. The rows
 * are built around LongestWordWrappedRun, so they follow that constant if it changes. A run of
 * exactly that length is still allowed, one more unit is not.
 */
#include "ui/model/unbreakable_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string Ones(std::size_t count) { return std::u16string(count, u'1'); }

struct TRunCase {
    const char* Name;
    std::u16string Text;
    bool Holds;
};

TEST(UnbreakableRun, ARunLongerThanALinesWorthOfWordsIsFoundWhereverItStands) {
    // Two such runs with a break between them must give false: each alone is at the limit, so only
    // a count that starts again at the break passes.
    const std::u16string longest = Ones(LongestWordWrappedRun);
    const TRunCase cases[] = {
        {"empty", u"", false},
        {"a logged price", u"Ціна - 1 500,00 грн.", false},
        {"the longest run wrapped at words", longest, false},
        {"one unit longer", longest + u"1", true},
        {"between words", u"12 " + longest + u"1 3", true},
        {"at the end of a line", u"Товар - гумка\n" + longest + u"1", true},
        {"broken by a space", longest + u" " + longest, false},
        {"broken by a line feed", longest + u"\n" + longest, false},
        {"broken by a paragraph separator", longest + u"\u2029" + longest, false},
        {"broken by a hyphen", longest + u"-" + longest, false},
        {"broken by a zero-width space", longest + u"\u200B" + longest, false},
        // A no-break space is no place to break: the group mark's runs count whole.
        {"joined by a no-break space", longest + u"\u00A0" + longest, true},
    };
    for (const TRunCase& run : cases) EXPECT_EQ(HoldsAnUnbreakableRun(run.Text), run.Holds) << run.Name;
}

}  // namespace
