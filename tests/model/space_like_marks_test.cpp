/*
 * Checks how WithSpacesTheFaceHas rewrites text for a typeface. TFace plays the typeface as a
 * predicate over UTF-16 units, and the table pairs a text and a face with what must be drawn. A
 * missing mark falls back first to U+00A0, then to a plain space.
 */
#include "ui/model/space_like_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TFace {
    bool NoBreakSpace, NarrowNoBreakSpace;
    bool operator()(char16_t unit) const {
        if (unit == u'\u00A0') return NoBreakSpace;
        if (unit == u'\u202F') return NarrowNoBreakSpace;
        // The € is U+20AC, so this denies it too, yet the rows expect it untouched: only the
        // space-like marks may be replaced.
        return unit < u'\u2000';  // the rest of the face: Latin, Cyrillic; no U+2007-U+2009
    }
};

struct TMarkCase {
    const char* Name;
    std::u16string Text;
    TFace Face;
    std::u16string Drawn;
};

TEST(SpaceLikeMarks, AMarkTheFaceLacksIsDrawnAsASpaceItHas) {
    const TFace tahoma = {true, false};
    const TMarkCase cases[] = {
        {"fr-FR's group mark", u"3\u202F109,00 €", tahoma, u"3\u00A0109,00 €"},
        {"every mark of the four", u"1\u20072\u20083\u20094\u202F5", tahoma, u"1\u00A02\u00A03\u00A04\u00A05"},
        {"a face that has the mark keeps it", u"3\u202F109,00 €", {true, true}, u"3\u202F109,00 €"},
        {"a face with no no-break space: a plain space", u"3\u202F109", {false, false}, u"3 109"},
        {"ordinary spaces and no-break spaces stay", u"1 234\u00A0567", tahoma, u"1 234\u00A0567"},
        {"empty", u"", tahoma, u""},
    };
    for (const TMarkCase& mark : cases) {
        EXPECT_TRUE(WithSpacesTheFaceHas(mark.Text, mark.Face) == mark.Drawn) << mark.Name;
    }
}

}  // namespace
