// Labels drawn by our own painter: line breaks, word wrap, tabs, '&', the
// engraved look of a disabled label and the total caption.
#include <algorithm>
#include <QFontMetrics>
#include <QImage>
#include <functional>

#include "test_support.h"
#include "ui/model/readable_colour.h"
#include "ui/qt/caption.h"
#include "ui/qt/colour_conversion.h"
#include "ui/qt/window_fonts.h"

namespace {

// Captions are tested at two levels. LayoutCaption and CaptionLineWidth are asked directly for
// lines, underlined positions and widths; then labels of the form are grabbed as images and their
// pixels judged by colour. Widths are measured with the same font metrics the layout gets, so the
// rows do not depend on pixel sizes of a particular font.
struct TLayoutCase {
    const char* Caption;
    const char* WrapWidthOf;  // nullptr: no word wrap
    std::vector<QString> Lines;
    std::vector<int> UnderlinedInFirstLine;
};

// GoogleTest finds this function by the type of its argument and prints a failing row with it.
// Line breaks are written as escapes so that the caption stays on one line.
void PrintTo(const TLayoutCase& c, std::ostream* out) {
    *out << '"';
    for (const char* p = c.Caption; *p != '\0'; ++p) {
        if (*p == '\r') {
            *out << "\\r";
        } else if (*p == '\n') {
            *out << "\\n";
        } else {
            *out << *p;
        }
    }
    *out << '"';
}

class CaptionLayoutTest : public ::testing::TestWithParam<TLayoutCase> {};

// Text is antialiased, so ink is told by how far a pixel is from the background.
QRect InkBox(const QImage& image, const std::function<bool(QColor)>& isInk) {
    // Starts as a null rectangle and is united with each ink pixel, so it ends as the smallest box
    // around the ink, or stays empty when there is none.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

}  // namespace

TEST_P(CaptionLayoutTest, BreaksLinesAndTakesOutPrefixes) {
    const QFontMetrics metrics(WindowFont());
    const TLayoutCase& layout = GetParam();
    const bool wrap = layout.WrapWidthOf != nullptr;
    // The wrap width is that of a sample text: a row saying "one two" allows exactly as much room
    // as those words take.
    const int width = wrap ? metrics.horizontalAdvance(QString::fromUtf8(layout.WrapWidthOf)) : 0;
    const auto lines = LayoutCaption(QString::fromUtf8(layout.Caption), metrics, width, wrap);
    // Stops here on a wrong count, since the loop indexes both lists. Every row expects at least
    // one line, even for an empty caption, so lines[0] exists afterwards.
    ASSERT_EQ(lines.size(), layout.Lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].Text, layout.Lines[i]) << i;
    EXPECT_EQ(lines[0].Underlined, layout.UnderlinedInFirstLine);
}

// CR, LF and CR LF each break once, but LF CR breaks twice and leaves an empty line. A single '&'
// vanishes and underlines the next character, "&&" gives one '&', and a trailing '&' is dropped.
// When wrapping, blanks at the break disappear, and a word wider than the room is left whole.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionLayoutTest,
    ::testing::Values(TLayoutCase{"", nullptr, {""}, {}},
                      TLayoutCase{"a\rb\nc\r\nd\n\re", nullptr, {"a", "b", "c", "d", "", "e"}, {}},
                      TLayoutCase{"&Файл і &&", nullptr, {"Файл і &"}, {0}},
                      TLayoutCase{"ab&c&", nullptr, {"abc"}, {2}},
                      TLayoutCase{"one two three", nullptr, {"one two three"}, {}},
                      TLayoutCase{"one two three", "one two", {"one two", "three"}, {}},
                      TLayoutCase{"one  two   three", "one tw", {"one", "two", "three"}, {}},
                      TLayoutCase{"unbreakable word", "unbr", {"unbreakable", "word"}, {}},
                      TLayoutCase{"на &суму 5", "на сум", {"на", "суму 5"}, {}},
                      TLayoutCase{"Розрахунок вартості проданих товарів:", "Розрахунок вартості",
                                  {"Розрахунок вартості", "проданих товарів:"}, {}}));

TEST(CaptionTest, ExpandsTabsToStopsOfEightAverageCharacters) {
    const QFontMetrics metrics(WindowFont());
    // "a" is narrower than one stop, so "b" begins exactly at the first stop. A tab that already
    // stands on a stop moves on to the next, hence two stops for two tabs.
    const int stop = 8 * metrics.averageCharWidth();
    EXPECT_EQ(CaptionLineWidth("a\tb", metrics), stop + metrics.horizontalAdvance("b"));
    EXPECT_EQ(CaptionLineWidth("\t\t", metrics), 2 * stop);
}

TEST_F(FormTest, DisabledLabelsAreDrawnEngraved) {
    // Four entries bring the form to the state in which its labels are disabled; the assertion
    // after the loop makes sure of it before pixels are judged.
    for (const char* price : {"1", "2", "3", "4"}) {
        TypeSale(price, "1");
        Key(Qt::Key_Space);
    }
    ASSERT_FALSE(Form.Label1->isEnabled());
    // A disabled text colour unlike every other role's, so that a caption drawn from
    // another role shows.
    QPalette palette = Form.palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(100, 100, 100));
    // 60 is well below the 100 of the disabled text, far beyond the tolerance of 2 used below, so
    // a caption drawn in the Dark role fails.
    palette.setColor(QPalette::Active, QPalette::Dark, QColor(60, 60, 60));
    Form.setPalette(palette);
    const int background = Form.palette().color(QPalette::Window).red();
    const int highlight = Form.palette().color(QPalette::Active, QPalette::Light).red();
    // What the user sees the caption in: the palette's disabled text colour, as the
    // disabled fields have it (not the older shadow role: regression row of the review).
    const int disabled = Form.palette().color(QPalette::Disabled, QPalette::WindowText).red();
    // The thresholds below need this order: text darker than the background, highlight lighter. In
    // a palette where they coincide the pixels could not be told apart.
    ASSERT_GT(highlight, background);
    ASSERT_LT(disabled, background);
    for (TLabel* label : {Form.Label1, Form.LabeledEdit1->EditLabel(), Form.LabeledEdit2->EditLabel()}) {
        const QImage image = label->grab().toImage();
        int highlighted = 0, darkest = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int red = image.pixelColor(x, y).red();
                darkest = std::min(darkest, red);
                EXPECT_GE(red, disabled - 2) << "drawn darker than the disabled text colour at " << x << "," << y;
                // Halfway between background and highlight is the limit; only pixels lighter than
                // that count as highlight.
                if (red <= (background + highlight) / 2) continue;
                ++highlighted;
                // Highlight shows only where the caption drawn in place does not cover it.
                ASSERT_GT(x * y, 0);
                // The highlight is the caption drawn one pixel right and down, so the pixel up and
                // to the left of it must carry the caption's own darker ink. The assertion before
                // keeps x - 1 and y - 1 inside the image.
                EXPECT_LT(image.pixelColor(x - 1, y - 1).red(), background) << x << "," << y;
            }
        }
        // The strokes' middles reach the disabled colour itself: not a fainter one.
        EXPECT_LE(darkest, disabled + 8) << label->Caption().toStdString() << " is drawn fainter than "
                                         << "the disabled text colour";
        // Without any highlight the checks inside the loop would never run, and a flat caption
        // would pass.
        EXPECT_GT(highlighted, 10);
    }
}

TEST_F(FormTest, TheTotalCaptionShowsTwoCentredMaroonLines) {
    Click(Form.Button2);
    const QString caption = Form.Label2->Caption();
    // Laid out at the label's own width with wrapping on, so a label too narrow for either line
    // would give more than two.
    const auto lines = LayoutCaption(caption, QFontMetrics(Form.Label2->font()), Form.Label2->width(), true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Text, u"Всього продано товарів");
    EXPECT_EQ(lines[1].Text, u"на суму 0,00 грн.");

    const QImage image = Form.Label2->grab().toImage();
    const int lineHeight = QFontMetrics(Form.Label2->font()).height();
    // Demands red well above twice the green, with green equal to blue. Pure maroon (128, 0, 0)
    // passes as 128 > 40, a grey of 200 fails as 200 < 440, and strongly blended edge pixels are
    // not counted either.
    const auto maroon = [](QColor c) { return c.red() > 2 * c.green() + 40 && c.green() == c.blue(); };
    for (int line = 0; line < 2; ++line) {
        // Each strip is one line high and as wide as the label, so the ink's left and right
        // margins can be compared directly; equal margins, within 2 pixels, mean centred.
        const QRect ink = InkBox(image.copy(0, line * lineHeight, image.width(), lineHeight), maroon);
        ASSERT_FALSE(ink.isEmpty()) << line;
        EXPECT_NEAR(ink.left(), image.width() - 1 - ink.right(), 2) << line;
    }
    // Nothing maroon may remain below the second line.
    EXPECT_TRUE(InkBox(image.copy(0, 2 * lineHeight, image.width(), image.height() - 2 * lineHeight), maroon).isEmpty());
}
