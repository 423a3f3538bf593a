// The standard error box as it opens after a refused entry, measured on its pixels:
// its message beside the icon, on as many lines as the toolkit's measure of the text
// asks for, whole; and the same after a live change of the box's font.
#include <cstdlib>
#include <string>

#include "test_support.h"

namespace {

struct TPlacementCase {
    const char* Name;
    std::string Price;
    bool OneLine;
};

void ExpectPlaced(const TBoxPlacement& placement, const TPlacementCase& row, const char* when) {
    SCOPED_TRACE(std::string(row.Name) + ", " + when);
    if (row.OneLine) {
        EXPECT_EQ(placement.TextLines, 1) << "a short message wraps";
        EXPECT_GE(placement.ViewWidth, placement.TextAdvance) << "the view narrower than its text";
        // One line stands in the middle of the icon's height, within a pixel.
        EXPECT_LE(std::abs(placement.TextMiddleBelowIconMiddle2), 2)
            << "the text's middle " << placement.TextMiddleBelowIconMiddle2 / 2.0 << " px below the icon's";
    } else {
        EXPECT_GE(placement.TextLines, 2) << "a message wider than the box on one line";
        EXPECT_LT(placement.ViewWidth, placement.TextAdvance);
    }
    EXPECT_EQ(placement.TextLines, placement.ToolkitLines) << "lines of ink against the toolkit's layout";
    EXPECT_TRUE(placement.TextWhole) << "the view lower than its lines";
}

}  // namespace

TEST_F(FormTest, TheErrorBoxSetsItsMessageBesideTheIconAndKeepsItThereAfterAFontChange) {
    std::string words;
    for (int at = 0; at < 30; ++at) words += "abc def ";
    const TPlacementCase cases[] = {
        {"a short refused text", "abc", true},
        {"an empty field", "", true},
        {"a refused text of many words", words, false},
        {"one long word", std::string(200, 'x'), false},
    };
    TBoxWatcher::Instance().ChangeFontWhileOpen(true);
    for (const TPlacementCase& row : cases) {
        Form.LabeledEdit1->setText(QString::fromStdString(row.Price));
        Form.LabeledEdit2->setText(QStringLiteral("1"));
        const auto box = RunExpectingBox([&] { Click(Form.Button1); });
        ASSERT_TRUE(box) << row.Name;
        ExpectPlaced(box->Placement, row, "as opened");
        ASSERT_TRUE(box->PlacementAfterFontChange) << row.Name;
        ExpectPlaced(*box->PlacementAfterFontChange, row, "after the font grew");
        EXPECT_GT(box->PlacementAfterFontChange->TextAdvance, box->Placement.TextAdvance) << row.Name;
    }
    TBoxWatcher::Instance().ChangeFontWhileOpen(false);
}
