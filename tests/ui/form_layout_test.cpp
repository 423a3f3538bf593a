// The window as first shown: texts, places, fonts, picture, focus.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "test_support.h"
#include "ui/window_fonts.h"

namespace {

// QFontInfo gives the family the font system really chose; QFont::family() would only repeat the
// one asked for. Where Tahoma is absent and another face stands in, the checks tied to Tahoma are
// skipped.
bool TahomaInstalled() { return QFontInfo(WindowFont()).family() == u"Tahoma"; }

}  // namespace

TEST_F(FormTest, ShowsTheLayoutTableAtDesignDensity) {
    EXPECT_EQ(Form.windowTitle(), u"К-07");
    EXPECT_EQ(Form.size(), QSize(402, 249));
    // Each QRect is x, y, width, height in the parent's coordinates, so the picture covers the
    // pixels from 8 to 112 both ways.
    const std::vector<std::pair<QWidget*, QRect>> places = {
        {Form.Image1, {8, 8, 105, 105}},         {Form.Label1, {128, 8, 137, 25}},
        {Form.LabeledEdit1, {187, 45, 81, 21}},  {Form.LabeledEdit2, {184, 72, 81, 21}},
        {Form.Button1, {119, 99, 146, 25}},      {Form.Button2, {8, 130, 257, 25}},
        {Form.Label2, {8, 168, 257, 65}},        {Form.Memo1, {280, 4, 113, 229}},
    };
    for (const auto& [control, geometry] : places) {
        EXPECT_EQ(control->geometry(), geometry) << control->metaObject()->className();
        EXPECT_TRUE(control->isEnabled());
    }
}

TEST_F(FormTest, StartsWithItsTextsAndTheFocusInThePriceField) {
    EXPECT_EQ(Form.Label1->Caption(), u"Розрахунок вартості проданих товарів:");
    EXPECT_EQ(Form.LabeledEdit1->EditLabel()->Caption(), u"Ціна (в грн.):");
    EXPECT_EQ(Form.LabeledEdit2->EditLabel()->Caption(), u"Кількість:");
    EXPECT_EQ(Form.Button1->text(), u"Ввести!");
    EXPECT_EQ(Form.Button2->text(), u"Загальна варість проданих товарів:");
    EXPECT_TRUE(Form.Label2->Caption().isEmpty());
    EXPECT_TRUE(Form.LabeledEdit1->text().isEmpty());
    EXPECT_TRUE(Form.LabeledEdit2->text().isEmpty());
    EXPECT_TRUE(Form.Memo1->toPlainText().isEmpty());
    // No key or click has been sent yet. The check relies on SetUp having waited for the window to
    // become active, as there is no focus widget while no window is active.
    EXPECT_EQ(QApplication::focusWidget(), Form.LabeledEdit1);
}

TEST_F(FormTest, UsesTheWindowFontsAndColours) {
    // pixelSize() is -1 for a font sized in points, so this also holds the window to a size set in
    // pixels.
    EXPECT_EQ(Form.font().pixelSize(), 11);
    EXPECT_EQ(Form.Memo1->font().pixelSize(), 11);
    EXPECT_EQ(Form.Label2->font().pixelSize(), 13);
    EXPECT_TRUE(Form.Label2->font().bold());
    EXPECT_EQ(Form.Label2->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(Form.palette().color(QPalette::Window), Form.palette().color(QPalette::Button));
    if (TahomaInstalled()) {
        EXPECT_EQ(QFontInfo(Form.Label2->font()).family(), u"Tahoma");
    }
}

namespace {

// Draws the text black on white and counts the dark pixels. The number has meaning only next to
// another count of the same text, and whatever runs past the 300 x 30 image is not counted.
int InkOf(const QFont& font, const QString& text) {
    QImage image(300, 30, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill they could be counted as ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 20, text);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        // With smoothed edges a pixel counts only from the darker half: grey 127 is ink, 128 is
        // not.
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

}  // namespace

// Regression: the bold Tahoma file installed with the regular one draws the regular
// strokes spaced wider, so the total did not look bold. A real bold has clearly more ink.
TEST_F(FormTest, TheTotalIsReallyBold) {
    const QString text = QStringLiteral("Всього продано товарів");
    QFont regular = Form.Label2->font();
    // Only the weight differs between the two fonts, so a difference in ink comes from the bold
    // strokes alone.
    regular.setBold(false);
    // Multiplying before the integer division keeps the quarter: 400 dark pixels in the regular
    // text demand more than 500 in the bold one.
    EXPECT_GT(InkOf(Form.Label2->font(), text), InkOf(regular, text) * 5 / 4);
}

TEST_F(FormTest, ShowsTheBuiltInPictureAndIcon) {
    // This is the picture's own size, not that of the 105 x 105 control which shows it.
    EXPECT_EQ(Form.Image1->Picture().size(), QSize(144, 110));
    EXPECT_TRUE(Form.windowIcon().availableSizes().contains(QSize(32, 32)));
}

// The field labels take their text's size and stand 3 px left of their
// fields, centred on them. Debian's Tahoma measures 67 x 11 and 48 x 11 at
// 11 px, where the design metrics say 67 x 13 and 50 x 13.
TEST_F(FormTest, PlacesTheFieldLabelsByTheirRule) {
    const QFontMetrics metrics(Form.font());
    for (TLabeledEdit* field : {Form.LabeledEdit1, Form.LabeledEdit2}) {
        const TLabel* label = field->EditLabel();
        EXPECT_EQ(label->size(), QSize(metrics.horizontalAdvance(label->Caption()), metrics.height()));
        // QRect::right() is x + width - 1, hence the + 1. With Tahoma the price label starts at
        // 117 and is 67 wide, so it ends at 184, which is the field's 187 less 3.
        EXPECT_EQ(label->geometry().right() + 1, field->x() - 3);
        // The division drops a half pixel. A label 11 high beside the 21 high field at 45 stands
        // at 45 + 5 = 50.
        EXPECT_EQ(label->y(), field->y() + (field->height() - label->height()) / 2);
    }
    if (TahomaInstalled()) {
        EXPECT_EQ(Form.LabeledEdit1->EditLabel()->geometry(), QRect(117, 50, 67, 11));
        EXPECT_EQ(Form.LabeledEdit2->EditLabel()->geometry(), QRect(133, 77, 48, 11));
    }
}

TEST_F(FormTest, ReplacesAFieldLabelWhenTheFieldOrTheTextChanges) {
    TLabel* label = Form.LabeledEdit2->EditLabel();
    // The label must follow within this call, as no events are processed before the checks. Its
    // right edge becomes 200 - 3 = 197.
    Form.LabeledEdit2->setGeometry(200, 150, 60, 31);
    EXPECT_EQ(label->geometry().right() + 1, 197);
    EXPECT_EQ(label->y(), 150 + (31 - label->height()) / 2);

    // A second line doubles the height while the right edge and the centring stay. With lines of
    // 11 px the label is 22 high and its top moves from 160 to 154.
    label->SetCaption(QStringLiteral("Кількість\nв штуках:"));
    EXPECT_EQ(label->height(), 2 * QFontMetrics(Form.font()).height());
    EXPECT_EQ(label->geometry().right() + 1, 197);
    EXPECT_EQ(label->y(), 150 + (31 - label->height()) / 2);
}

TEST_F(FormTest, KeepsEveryControlInPlaceWhenResized) {
    const QRect button2 = Form.Button2->geometry();
    const QRect memo = Form.Memo1->geometry();
    Form.resize(800, 600);
    EXPECT_EQ(Form.Button2->geometry(), button2);
    EXPECT_EQ(Form.Memo1->geometry(), memo);
    // The width asked for ends left of the log pane's x of 280, so a layout that fitted controls
    // to the window would have to move it.
    Form.resize(200, 100);
    EXPECT_EQ(Form.Memo1->geometry(), memo);
    EXPECT_EQ(Form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}
