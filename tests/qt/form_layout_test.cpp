// The window as first shown: texts, places, fonts, picture, focus.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextCursor>
#include <QtMath>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>

#include "density_truth.h"
#include "log_truth.h"
#include "look_truth.h"
#include "test_support.h"
#include "ui/model/density.h"
#include "ui/model/readable_colour.h"
#include "ui/qt/label.h"
#include "ui/qt/window_fonts.h"

namespace {

// The design's places and cells are Tahoma's. The suite's set-up installs it
// (fonts-wine, tools/install-packages); without it these tests fail, saying so.
::testing::AssertionResult TahomaInstalled() {
    const QString face = QFontInfo(WindowFont()).family();
    if (face == u"Tahoma") return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window font is " << face.toStdString()
                                         << ", not Tahoma: install fonts-wine (bash tools/install-packages)";
}

// The pixel rows of these tests are those of 96 dpi (the window at other densities
// has a test run of its own, qt_window_at_144_dpi).
::testing::AssertionResult At96Dpi(const QWidget& form) {
    if (form.logicalDpiY() == 96) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screen is at " << form.logicalDpiY() << " dpi, not 96";
}

}  // namespace

TEST_F(FormTest, ShowsEveryControlAtItsPlaceAt96Dpi) {
    EXPECT_EQ(Form.windowTitle(), u"К-07");
    const TDensityTruth& truth = DesignTruth();
    EXPECT_EQ(Form.size(), QSize(truth.Client.Width, truth.Client.Height));
    const std::array<QWidget*, 8> controls = {Form.Image1,       Form.Label1,  Form.Label2,  Form.LabeledEdit1,
                                              Form.LabeledEdit2, Form.Button1, Form.Button2, Form.Memo1};
    for (std::size_t at = 0; at < controls.size(); ++at) {
        const TBox& box = truth.Boxes[at];
        EXPECT_EQ(controls[at]->geometry(), QRect(box.Left, box.Top, box.Width, box.Height)) << TruthBoxNames[at];
        EXPECT_TRUE(controls[at]->isEnabled()) << TruthBoxNames[at];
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
    EXPECT_EQ(QApplication::focusWidget(), Form.LabeledEdit1);
}

TEST_F(FormTest, UsesTheWindowFontsAndColours) {
    EXPECT_EQ(Form.font().pixelSize(), 11);
    EXPECT_EQ(Form.Memo1->font().pixelSize(), 11);
    EXPECT_EQ(Form.Label2->font().pixelSize(), 13);
    EXPECT_TRUE(Form.Label2->font().bold());
    EXPECT_EQ(Form.Label2->palette().color(QPalette::WindowText),
              QColor(TotalColourTruth.Red, TotalColourTruth.Green, TotalColourTruth.Blue));
    EXPECT_EQ(Form.palette().color(QPalette::Window), Form.palette().color(QPalette::Button));
    ASSERT_TRUE(TahomaInstalled());
    EXPECT_EQ(QFontInfo(Form.Label2->font()).family(), u"Tahoma");
    // The window's fonts are its own: the error box and the fields' menus keep the desktop's.
    EXPECT_EQ(QApplication::font().toString(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).toString());
    EXPECT_NE(QFontInfo(QApplication::font()).family(), u"Tahoma");
}

namespace {

int InkOf(const QFont& font, const QString& text) {
    QImage image(300, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 20, text);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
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
    regular.setBold(false);
    EXPECT_GT(InkOf(Form.Label2->font(), text), InkOf(regular, text) * 5 / 4);
}

// Decoded when the program was built: the same pixels as Qt's readers give for the
// files now, and as the Windows build's bitmap resource.
TEST_F(FormTest, ShowsTheBuiltInPictureAndIcon) {
    const QImage jpeg(QStringLiteral(SALES_PICTURES_DIR "/laptop.jpg"));
    ASSERT_FALSE(jpeg.isNull()) << "Qt's JPEG reader is missing here";
    EXPECT_EQ(Form.Image1->Picture(), jpeg.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Form.Image1->Picture().size(), QSize(144, 110));
    // The Windows build's bitmap, made by the same command as there, holds the same pixels.
    QTemporaryDir folder;
    const QString bitmap = folder.filePath(QStringLiteral("laptop.bmp"));
    QProcess convert;
    convert.start(QStringLiteral("convert"), {QStringLiteral(SALES_PICTURES_DIR "/laptop.jpg"), QStringLiteral("-alpha"),
                                              QStringLiteral("off"), QStringLiteral("-type"), QStringLiteral("TrueColor"),
                                              QStringLiteral("BMP3:") + bitmap});
    ASSERT_TRUE(convert.waitForFinished(60000) && convert.exitCode() == 0) << "ImageMagick's convert did not run";
    EXPECT_EQ(QImage(bitmap).convertToFormat(QImage::Format_RGB32), Form.Image1->Picture())
        << "the Windows window would show other pixels";
    // The icon in every size the package installs, each that file's pixels.
    QList<QSize> sizes;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        sizes.append(QSize(size, size));
        const QImage png(size == 32 ? QStringLiteral(SALES_PICTURES_DIR "/icon.png")
                                    : QStringLiteral(SALES_PICTURES_DIR "/icons/%1.png").arg(size));
        ASSERT_EQ(png.size(), QSize(size, size));
        // A pixmap keeps its colours premultiplied by their alpha.
        EXPECT_EQ(Form.windowIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  png.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << size << " px";
    }
    EXPECT_EQ(Form.windowIcon().availableSizes(), sizes);
}

// The field labels take their text's size and stand 3 px left of their
// fields, centred on them. The window face's text cell is 13 px; Debian's
// Tahoma is 48 px wide for "Кількість:", where the layout was made with 50.
TEST_F(FormTest, PlacesTheFieldLabelsByTheirRule) {
    const QFontMetrics metrics(Form.font());
    for (TLabeledEdit* field : {Form.LabeledEdit1, Form.LabeledEdit2}) {
        const TLabel* label = field->EditLabel();
        EXPECT_EQ(label->size(), QSize(metrics.horizontalAdvance(label->Caption()), metrics.height()));
        EXPECT_EQ(label->geometry().right() + 1, field->x() - 3);
        EXPECT_EQ(label->y(), field->y() + (field->height() - label->height()) / 2);
    }
    ASSERT_TRUE(TahomaInstalled());
    EXPECT_EQ(Form.LabeledEdit1->EditLabel()->geometry(), QRect(117, 49, 67, 13));
    EXPECT_EQ(Form.LabeledEdit2->EditLabel()->geometry(), QRect(133, 76, 48, 13));
}

namespace {

// The first row of each run of rows holding ink (darker than the background) in the image.
std::vector<int> InkRunStarts(const QImage& image) {
    std::vector<int> starts;
    bool previousHadInk = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 160;
        if (ink && !previousHadInk) starts.push_back(y);
        previousHadInk = ink;
    }
    return starts;
}

// The baseline of each run of rows holding ink: its last row with at least two
// fifths of the ink of its fullest row, which leaves out the few pixels of
// descenders. Unlike the first row, it does not depend on the line's letters
// ("грн." has no capital).
std::vector<int> InkBaselines(const QImage& image) {
    std::vector<int> baselines;
    std::vector<int> run;
    const auto close = [&](int end) {
        if (run.empty()) return;
        const int fullest = *std::max_element(run.begin(), run.end());
        int last = 0;
        for (int at = 0; at < static_cast<int>(run.size()); ++at) {
            if (run[static_cast<std::size_t>(at)] * 5 >= fullest * 2) last = at;
        }
        baselines.push_back(end - static_cast<int>(run.size()) + last);
        run.clear();
    };
    for (int y = 0; y < image.height(); ++y) {
        int ink = 0;
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        if (ink > 0) {
            run.push_back(ink);
        } else {
            close(y);
        }
    }
    close(image.height());
    return baselines;
}

std::vector<int> Differences(const std::vector<int>& rows) {
    std::vector<int> differences;
    for (std::size_t i = 1; i < rows.size(); ++i) differences.push_back(rows[i] - rows[i - 1]);
    return differences;
}

}  // namespace

// The window face's cell: "0" is 13 px high at 11 px, the fields are the cell plus 8.
TEST_F(FormTest, TheWindowFontHasTheThirteenPixelTextCell) {
    ASSERT_TRUE(TahomaInstalled());
    ASSERT_TRUE(At96Dpi(Form));
    EXPECT_EQ(QFontMetrics(Form.font()).height(), 13);
    EXPECT_EQ(QFontMetrics(Form.Label2->font()).height(), 16);
    for (TLabeledEdit* field : {Form.LabeledEdit1, Form.LabeledEdit2}) {
        EXPECT_EQ(field->height(), QFontMetrics(field->font()).height() + 8);
    }
}

// The screen's density (QT_FONT_DPI here) reaches the window unscaled, and the
// window's fonts and boxes are those of the truth table for that density, one pixel
// a pixel: M is Tahoma's as Windows measures it, not Qt's line height.
TEST_F(FormTest, FollowsTheScreensDensityByTheWindowsRule) {
    ASSERT_TRUE(TahomaInstalled());
    const int density = qEnvironmentVariableIsSet("QT_FONT_DPI") ? qEnvironmentVariableIntValue("QT_FONT_DPI") : 96;
    EXPECT_EQ(Form.logicalDpiY(), density) << "Qt scales the window instead";
    // Under QT_SCALE_FACTOR (and on a scaled Wayland output) the 96 dpi window, scaled by Qt.
    const double ratio =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    EXPECT_EQ(Form.devicePixelRatio(), ratio);
    const TDensityTruth* truth = DensityTruthAt(density);
    ASSERT_NE(truth, nullptr) << "no row of the table for " << density << " dpi";
    EXPECT_EQ(Form.font().pixelSize(), truth->WindowFontHeight);
    EXPECT_EQ(Form.Label2->font().pixelSize(), truth->TotalHeight);
    EXPECT_EQ(Form.size(), QSize(truth->Client.Width, truth->Client.Height));
    const std::array<QWidget*, 8> controls = {Form.Image1, Form.Label1,  Form.Label2,  Form.LabeledEdit1,
                                              Form.LabeledEdit2, Form.Button1, Form.Button2, Form.Memo1};
    for (std::size_t at = 0; at < controls.size(); ++at) {
        const TBox& box = truth->Boxes[at];
        EXPECT_EQ(controls[at]->geometry(), QRect(box.Left, box.Top, box.Width, box.Height))
            << TruthBoxNames[at] << " at " << density << " dpi";
    }
}

struct TPitchCase {
    const char* Name;
    std::vector<std::pair<const char*, const char*>> Sales;
};

void PrintTo(const TPitchCase& pitchCase, std::ostream* out) { *out << pitchCase.Name; }

class LogPitchTest : public FormTest, public ::testing::WithParamInterface<TPitchCase> {
protected:
    void EnterSales() {
        for (const auto& [price, quantity] : GetParam().Sales) {
            TypeSale(price, quantity);
            Key(Qt::Key_Space);
        }
        ASSERT_EQ(LogLines().size(), 3 * GetParam().Sales.size());
    }
};

// Regression: a line holding the Ukrainian group mark (U+202F, missing from the
// face) took it from another face and grew, so the pitch was 11 or 12 px, unevenly.
// Regression: the wrapped part of a price ("грн.") was 12 px below its line.
// Ink lines are told apart by the blank rows between them, which larger letters at
// other densities do not leave; there the display lines' places are measured instead.
TEST_P(LogPitchTest, EveryInkLineOfTheLogIsOneCellBelowTheLastOne) {
    ASSERT_TRUE(TahomaInstalled());
    ASSERT_TRUE(At96Dpi(Form));
    EnterSales();
    const std::vector<int> baselines = InkBaselines(Form.Memo1->viewport()->grab().toImage());
    ASSERT_GE(baselines.size(), LogLines().size());
    EXPECT_EQ(Differences(baselines), std::vector<int>(baselines.size() - 1, 13));
}

// What a magnifier or screen reader learns of each display line's place: the top
// of its first character.
std::vector<int> DisplayLineTops(QWidget* pane) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(pane)->textInterface();
    std::vector<int> tops;
    if (text == nullptr) return tops;
    for (int at = 0; at < text->characterCount(); ++at) {
        const int top = text->characterRect(at).top();
        if (tops.empty() || top > tops.back()) tops.push_back(top);
    }
    return tops;
}

// Each display line one cell M below the last line, at every density, as on Windows.
// Regression: the lines were Qt's line height apart, 17 px at 144 dpi for an M of 21.
TEST_P(LogPitchTest, EveryDisplayLineIsOneCellBelowTheLastOne) {
    EnterSales();
    const std::vector<int> tops = DisplayLineTops(Form.Memo1);
    ASSERT_GE(tops.size(), LogLines().size());
    const TDensityTruth* truth = DensityTruthAt(Form.logicalDpiY());
    ASSERT_NE(truth, nullptr) << "no row for " << Form.logicalDpiY() << " dpi";
    EXPECT_EQ(Differences(tops), std::vector<int>(tops.size() - 1, truth->CellHeight))
        << "at " << Form.logicalDpiY() << " dpi";
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, LogPitchTest,
    ::testing::Values(TPitchCase{"FourDigits", {{"1500", "1"}, {"1234,5", "2"}, {"7,25", "1000"}, {"2000", "3"}}},
                      TPitchCase{"SixDigitQuantities", {{"1500", "123456"}, {"2000", "654321"}}},
                      TPitchCase{"NoGroupMark", {{"12,5", "2"}, {"3", "10"}}},
                      TPitchCase{"WrappedPrices", {{"123456", "1"}, {"7,25", "4"}, {"9999999", "2"}}}),
    [](const auto& row) { return std::string(row.param.Name); });

// At every density the log wraps only the lines that wrap at 96 dpi: its width grows
// by M / 13, a little faster than the window font. Each line alone, and how many
// display lines it takes at 96 dpi, at most.
TEST_F(FormTest, TheLogWrapsTheSameLinesAtEveryDensity) {
    ASSERT_TRUE(TahomaInstalled());
    TSalesWindow& window = Form;
    for (const auto& [line, displayLines] : LogWrapTruth()) {
        Form.Memo1->clear();
        window.AppendLines(TControl::Memo1, {line});
        const std::size_t taken = DisplayLineTops(Form.Memo1).size();
        if (At96Dpi(Form)) {
            EXPECT_EQ(taken, static_cast<std::size_t>(displayLines)) << line;
        } else {
            EXPECT_LE(taken, static_cast<std::size_t>(displayLines)) << line << " at " << Form.logicalDpiY() << " dpi";
            EXPECT_GE(taken, 1U) << line;
        }
    }
}

// The keyboard focus plainly visible at every density and scale (WCAG 2.4.13): the
// pixels of a focused field, button and log pane that read at 3:1 or more against
// the same control unfocused cover at least a 2-CSS-px outline of it, 2 x dpi / 96
// device pixels thick (times Qt's scale). Regression: the ring stayed 2 px at 192 dpi.
TEST_F(FormTest, TheFocusIsPlainlyVisibleAtEveryDensity) {
    const double thickness = 2.0 * Form.logicalDpiY() / 96.0 * Form.devicePixelRatio();
    const auto focusOn = [](QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([control] { return QApplication::focusWidget() == control; });
    };
    for (QWidget* control : std::vector<QWidget*>{Form.LabeledEdit1, Form.Button1, Form.Memo1}) {
        ASSERT_TRUE(focusOn(control)) << control->objectName().toStdString();
        const QImage focused = control->grab().toImage();
        ASSERT_TRUE(focusOn(Form.LabeledEdit2));
        const QImage unfocused = control->grab().toImage();
        ASSERT_EQ(focused.size(), unfocused.size());
        qsizetype changed = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                const QColor a = focused.pixelColor(x, y), b = unfocused.pixelColor(x, y);
                changed += ContrastRatio({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()}) >= 3.0 ? 1 : 0;
            }
        }
        const double outline = 2 * thickness * (focused.width() + focused.height()) - 4 * thickness * thickness;
        EXPECT_GE(static_cast<double>(changed), outline) << changed << " of " << outline << " in " << focused.width() << "x" << focused.height() << ": "
            << control->accessibleName().toStdString() << " at " << Form.logicalDpiY() << " dpi, scale "
            << Form.devicePixelRatio();
    }
}

// Where a control's text starts, from its outer left edge, in device pixels, as its
// pixels show it: the first column inside its 2-px edge with any ink of "Н" (a
// straight stem at its left, its anti-aliased edge included), less the letter's left
// bearing in the control's font at the device's size.
int TextInsetShown(QWidget* control) {
    const QImage image = control->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QFont font = control->font();
    font.setPixelSize(qRound(font.pixelSize() * ratio));
    const int edge = qCeil(2 * ratio);
    const QRgb ground = image.pixel(edge, image.height() / 2);
    for (int x = edge; x < image.width() - edge; ++x) {
        for (int y = edge; y < image.height() - edge; ++y) {
            if (image.pixel(x, y) != ground) return x - QFontMetrics(font).leftBearing(QChar(0x041D));
        }
    }
    return -1;
}

// The text of the fields and of the log starts where the Windows edit control puts it
// at the density (the table's inset; its 96 dpi one times Qt's scale, less a half pixel
// at a fractional scale). Regression: Qt's own 4 px (the log's 5) at every density.
TEST_F(FormTest, TheTextStartsAtTheTablesInset) {
    ASSERT_TRUE(TahomaInstalled());
    const TDensityTruth* truth = DensityTruthAt(Form.logicalDpiY());
    ASSERT_NE(truth, nullptr);
    Form.LabeledEdit1->setText(QStringLiteral("Н"));
    Form.LabeledEdit2->setText(QStringLiteral("Н"));
    Form.Memo1->setPlainText(QStringLiteral("Н"));
    Form.Button1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Form.Button1; }));
    const double expected = truth->TextInset * Form.devicePixelRatio();
    for (QWidget* control : std::vector<QWidget*>{Form.LabeledEdit1, Form.LabeledEdit2, Form.Memo1}) {
        EXPECT_NEAR(TextInsetShown(control), expected, 0.5)
            << control->objectName().toStdString() << " at " << truth->Density << " dpi, scale " << Form.devicePixelRatio();
    }
}

// Whether the pane's first line, when it wraps, breaks after a space (at a word
// boundary) rather than inside a word.
bool FirstLineBreaksAtAWord(QWidget* pane) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(pane)->textInterface();
    const QString all = text->text(0, text->characterCount());
    const int firstTop = text->characterRect(0).top();
    for (int at = 1; at < text->characterCount(); ++at) {
        if (text->characterRect(at).top() > firstTop) return all[at - 1] == u' ';
    }
    return false;
}

// A run too long to wrap at words (a huge paste) makes the pane wrap anywhere, at the
// cost of its length, only while it is there: a run of a line's worth of words, and the
// pane after the long run is undone or deleted, wrap at words again. The paste lands
// whole either way. (Qt's wrap at words of one 10^6-digit run took 75 s:
// bench/log_paste_instructions.sh counts it.)
TEST_F(FormTest, TheLogWrapsAnywhereOnlyWhileItHoldsAnUnbreakableRun) {
    ASSERT_TRUE(TahomaInstalled());
    ASSERT_TRUE(At96Dpi(Form));
    const std::string wrapped = Labelled(PriceLabel, "123 456,78 грн.");
    struct TEditCase {
        const char* Name;
        qsizetype Pasted;
        std::vector<Qt::Key> AfterwardsKeys;  // Ctrl+key, in turn
        bool AtAWord;
    };
    const TEditCase cases[] = {
        {"a run of a line's worth of words", 1000, {}, true},
        {"a longer run", 1001, {}, false},
        {"the longer run undone", 1001, {Qt::Key_Z}, true},
        {"undone, then done again", 1001, {Qt::Key_Z, Qt::Key_Y}, false},
    };
    TSalesWindow& window = Form;
    for (const TEditCase& edit : cases) {
        Form.Memo1->clear();
        window.AppendLines(TControl::Memo1, {wrapped});
        ASSERT_TRUE(FirstLineBreaksAtAWord(Form.Memo1)) << edit.Name << ": the logged line does not wrap at a word";
        Form.Memo1->setFocus();
        Form.Memo1->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(QString(edit.Pasted, u'1'));
        QTest::keyClick(Form.Memo1, Qt::Key_V, Qt::ControlModifier);
        for (const Qt::Key key : edit.AfterwardsKeys) QTest::keyClick(Form.Memo1, key, Qt::ControlModifier);
        EXPECT_EQ(FirstLineBreaksAtAWord(Form.Memo1), edit.AtAWord) << edit.Name;
    }
    // Deleted by the user, the run takes the wrap anywhere with it; the paste was whole.
    QTest::keyClick(Form.Memo1, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Form.Memo1->toPlainText(), QString::fromStdString(wrapped) + u'\n' + QString(1001, u'1'));
    for (int deleted = 0; deleted < 2; ++deleted) QTest::keyClick(Form.Memo1, Qt::Key_Backspace);
    EXPECT_TRUE(FirstLineBreaksAtAWord(Form.Memo1)) << "after the long run was cut to a line's worth";
}

// A line holding a character from a taller face (DejaVu Sans' snowman: 14 px at
// 11 px) grows rather than cut it. After the font changes, the cell is the new
// font's, for wrapped lines too (Tahoma at 20 px: M is 20.01 + 4.13, rounded each,
// 24; the face's own spacing 20).
TEST_F(FormTest, TheLogsPitchGrowsForATallerCharacterAndFollowsTheFont) {
    TSalesWindow& window = Form;
    window.AppendLines(TControl::Memo1, {"a\u2603b", "x", "y"});
    ASSERT_TRUE(TahomaInstalled());
    ASSERT_TRUE(At96Dpi(Form));
    const int cell = 13;
    const std::vector<int> pitches = Differences(DisplayLineTops(Form.Memo1));
    ASSERT_EQ(pitches.size(), 2U);
    EXPECT_GT(pitches[0], cell) << "the snowman's line was not let grow";
    EXPECT_EQ(pitches[1], cell);

    QFont larger = Form.Memo1->font();
    larger.setPixelSize(20);
    Form.Memo1->setFont(larger);
    window.AppendLines(TControl::Memo1, {Labelled(PriceLabel, "123 456 789,00 грн."), "z"});
    const int largerCell = 24;
    ASSERT_NE(largerCell, QFontMetrics(larger).lineSpacing()) << "the face's own spacing would pass for the cell";
    std::vector<int> largerPitches = Differences(DisplayLineTops(Form.Memo1));
    ASSERT_GE(largerPitches.size(), 5U) << "the price did not wrap";
    EXPECT_GE(largerPitches.front(), largerCell);
    largerPitches.erase(largerPitches.begin());
    EXPECT_EQ(largerPitches, std::vector<int>(largerPitches.size(), largerCell));
}

// The total's two lines advance one 16-px cell, so a blank row parts them.
TEST_F(FormTest, TheTotalsTwoLinesDoNotTouch) {
    TypeSale("1500", "1");
    Key(Qt::Key_Space);
    Click(Form.Button2);
    const std::vector<int> starts = InkRunStarts(Form.Label2->grab().toImage());
    ASSERT_EQ(starts.size(), 2U);
    ASSERT_TRUE(TahomaInstalled());
    ASSERT_TRUE(At96Dpi(Form));
    EXPECT_EQ(starts[1] - starts[0], 16);
}

// At any density the example's total is two lines apart, and whole: no ink in the
// box's edge rows and columns. Regression: at 192 dpi Label2 took 21 pt, broke into
// three lines and the last was cut off; at 144 its two lines touched.
TEST_F(FormTest, TheTotalIsDrawnWholeInTwoLines) {
    for (const auto& [price, quantity] : {std::pair{"12,5", "2"}, {"3", "10"}, {"7,25", "4"}, {"1500", "1"}}) {
        TypeSale(price, quantity);
        Key(Qt::Key_Space);
    }
    Key(Qt::Key_Space);
    ASSERT_TRUE(Form.Label2->Caption().endsWith(u"584,00 грн.")) << Form.Label2->Caption().toStdString();
    const QImage image = Form.Label2->grab().toImage();
    EXPECT_EQ(InkRunStarts(image).size(), 2U) << "at " << Form.logicalDpiY() << " dpi";
    const auto inkIn = [&](int left, int top, int width, int height) {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (qGray(image.pixel(x, y)) < 160) return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(inkIn(0, image.height() - 1, image.width(), 1)) << "cut at the bottom";
    EXPECT_FALSE(inkIn(0, 0, 1, image.height())) << "cut at the left";
    EXPECT_FALSE(inkIn(image.width() - 1, 0, 1, image.height())) << "cut at the right";
}

// How many pixels of a grab hold ink (darker than the background).
int InkPixels(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    }
    return ink;
}

// The ink of each text drawn by a plain painter on an unscaled image, in
// the given font: what the caption's text weighs at the device's own pixels.
int InkOfLines(const QStringList& lines, const QFont& font) {
    const QFontMetrics metrics(font);
    int ink = 0;
    for (const QString& line : lines) {
        QImage image(metrics.horizontalAdvance(line) + 2 * metrics.height(), 2 * metrics.height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(metrics.height(), metrics.height() + metrics.ascent() / 2.0), line);
        painter.end();
        ink += InkPixels(image);
    }
    return ink;
}

// The total is bold however the screen is scaled: its ink, at the device's pixels, is
// that of the bold face drawn at the device's size (within 8 %), never the regular
// face's, some 20 % less. Regression: under Qt's scaling the total was drawn from the
// regular strokes.
TEST_F(FormTest, TheTotalIsBoldAtEveryScale) {
    ASSERT_TRUE(TahomaInstalled());
    TypeSale("1500", "1");
    Key(Qt::Key_Space);
    Click(Form.Button2);
    const QImage shown = Form.Label2->grab().toImage();
    // Wrapped or not, a line's ink is its letters'.
    const QStringList lines = Form.Label2->Caption().split(u' ');
    QFont bold = Form.Label2->font();
    bold.setPixelSize(qRound(bold.pixelSize() * shown.devicePixelRatio()));
    QFont regular = bold;
    regular.setBold(false);
    const int ink = InkPixels(shown), boldInk = InkOfLines(lines, bold), regularInk = InkOfLines(lines, regular);
    ASSERT_GT(boldInk, regularInk * 9 / 8) << "the bold face itself is not bold here";
    EXPECT_NEAR(ink, boldInk, boldInk * 0.08) << "the regular face's ink is " << regularInk << ", at "
                                              << Form.logicalDpiY() << " dpi, scale " << shown.devicePixelRatio();
}

// A grab without its outer edge pixels (logical pixels, of any device pixel ratio).
QImage Inside(const QImage& image, int edge) {
    const int device = qRound(edge * image.devicePixelRatio());
    return image.copy(image.rect().adjusted(device, device, -device, -device));
}

// At every density each caption is drawn whole: a label holds all the ink the same
// label draws in a box twice as tall (as wide, so that it wraps alike), and a
// button's caption at least the ink of the same button twice as tall, less 3 %
// (centred anew, its edges are anti-aliased anew). Nothing is cut off, the heading's
// descenders included (regression: its box was a pixel short of its two lines).
TEST_F(FormTest, EveryCaptionIsDrawnWhole) {
    const int density = Form.logicalDpiY();
    const auto expectWhole = [&](TLabel* label, const char* name) {
        TLabel free(&Form);
        free.SetAlignment(label == Form.Label1 || label == Form.Label2 ? Qt::AlignHCenter : Qt::AlignLeft);
        free.SetWordWrap(label == Form.Label1 || label == Form.Label2);
        free.setFont(label->font());
        free.setPalette(label->palette());
        free.SetCaption(label->Caption());
        free.setGeometry(0, 0, label->width(), 2 * label->height());
        const int shown = InkPixels(label->grab().toImage());
        EXPECT_GT(shown, 0) << name;
        EXPECT_EQ(shown, InkPixels(free.grab().toImage())) << name << " is cut at " << density << " dpi";
    };
    expectWhole(Form.Label1, "the heading");
    expectWhole(Form.LabeledEdit1->EditLabel(), "the price label");
    expectWhole(Form.LabeledEdit2->EditLabel(), "the quantity label");
    for (QPushButton* button : {static_cast<QPushButton*>(Form.Button1), static_cast<QPushButton*>(Form.Button2)}) {
        QPushButton free(button->text(), &Form);
        free.setFont(button->font());
        free.setGeometry(0, 0, button->width(), 2 * button->height());
        const int shown = InkPixels(Inside(button->grab().toImage(), 3));
        const int whole = InkPixels(Inside(free.grab().toImage(), 3));
        EXPECT_GT(shown, 0) << button->text().toStdString();
        // A cut loses ink; centred anew, the small font's anti-aliased edges may add some.
        EXPECT_GE(shown, whole - whole * 0.03) << button->text().toStdString() << " is cut at " << density << " dpi";
    }
    for (const auto& [price, quantity] : {std::pair{"12,5", "2"}, {"3", "10"}, {"7,25", "4"}, {"1500", "1"}}) {
        TypeSale(price, quantity);
        Key(Qt::Key_Space);
    }
    Key(Qt::Key_Space);
    ASSERT_TRUE(Form.Label2->Caption().endsWith(u"584,00 грн.")) << Form.Label2->Caption().toStdString();
    expectWhole(Form.Label2, "the total");
    EXPECT_EQ(InkRunStarts(Form.Label2->grab().toImage()).size(), 2U) << "the total's lines at " << density << " dpi";
}

TEST_F(FormTest, ReplacesAFieldLabelWhenTheFieldOrTheTextChanges) {
    TLabel* label = Form.LabeledEdit2->EditLabel();
    Form.LabeledEdit2->setGeometry(200, 150, 60, 31);
    EXPECT_EQ(label->geometry().right() + 1, 197);
    EXPECT_EQ(label->y(), 150 + (31 - label->height()) / 2);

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
    Form.resize(200, 100);
    EXPECT_EQ(Form.Memo1->geometry(), memo);
    EXPECT_EQ(Form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}
