// The error box's message view against the toolkit's own measure of its text: one
// line at its natural width, in the middle of its height, and both again after a
// live change of its font.
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

#include "ink_rows.h"
#include "ui/qt/error_message_view.h"

namespace {

const char* const ShortMessages[] = {"'abc' is not a valid floating point value.", "Invalid input value.",
                                     "Cannot focus a disabled or invisible window.", "Out of memory."};

}  // namespace

// At its natural width a short message stands on one line: the view is as wide as
// the toolkit measures the text, and its last word does not wrap. Regression row of
// the review: a natural width a pixel short wrapped the last word.
TEST(ErrorMessageView, AShortMessageStandsOnOneLineAtItsNaturalWidth) {
    for (const char* message : ShortMessages) {
        TErrorMessageView view(QString::fromUtf8(message), 500, nullptr);
        const QSize natural = view.sizeHint();
        EXPECT_GE(natural.width(), QFontMetrics(view.font()).horizontalAdvance(view.Shown())) << message;
        view.resize(natural);
        EXPECT_EQ(InkRows(view.grab().toImage()).Runs, 1) << message << " wraps at its natural width";
    }
}

// The text stands in the middle of the view's height, beside the box's icon: made
// taller by 2 k pixels, the view shows its ink k pixels lower.
TEST(ErrorMessageView, TheTextStandsInTheMiddleOfItsHeight) {
    TErrorMessageView view(QStringLiteral("Invalid input value."), 500, nullptr);
    const QSize natural = view.sizeHint();
    view.resize(natural);
    const TInkRows at = InkRows(view.grab().toImage());
    ASSERT_EQ(at.Runs, 1);
    for (const int extra : {10, 24, 41}) {
        view.resize(natural.width(), natural.height() + 2 * extra);
        const TInkRows lower = InkRows(view.grab().toImage());
        ASSERT_EQ(lower.Runs, 1);
        EXPECT_EQ(lower.First - at.First, extra) << "the view " << 2 * extra << " px taller";
    }
}

// A live change of the view's font (the box's, a desktop's font setting) lays the text
// out again: the natural width follows the new text's advance, the height its lines,
// and at the new natural size the message still stands whole on one line. Regression
// rows: the natural width was measured once, in the constructor; the height cache
// kept the old font's heights.
TEST(ErrorMessageView, FollowsALiveChangeOfItsFont) {
    for (const char* message : ShortMessages) {
        TErrorMessageView view(QString::fromUtf8(message), 1000, nullptr);
        const QSize before = view.sizeHint();
        QFont larger = view.font();
        larger.setPixelSize(2 * QFontMetrics(view.font()).height());
        view.setFont(larger);
        const QSize after = view.sizeHint();
        const QFontMetrics metrics(larger);
        EXPECT_GE(after.width(), metrics.horizontalAdvance(view.Shown())) << message;
        EXPECT_GT(after.width(), before.width()) << message;
        EXPECT_GE(after.height(), metrics.height()) << message << ": the old font's height";
        EXPECT_EQ(view.heightForWidth(after.width()), after.height()) << message;
        // At the width laid out before, the larger text takes two lines at least.
        EXPECT_GE(view.heightForWidth(before.width()), 2 * metrics.ascent()) << message << ": the old font's layout";
        view.resize(after);
        const QImage image = view.grab().toImage();
        const TInkRows runs = InkRows(image);
        EXPECT_EQ(runs.Runs, 1) << message << " wraps after the font change";
        EXPECT_LT(runs.Last, image.height() - 1) << message << " is cut at the bottom";
    }
}
