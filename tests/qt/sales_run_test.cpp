// Whole runs of the window as a user drives it: four goods, the total, the
// error box after a failed entry.
#include <QScrollBar>

#include "app/application.h"
#include "log_truth.h"
#include "test_support.h"
#include "ui/model/application_title.h"

namespace {

// U+202F, the narrow no-break space, stands between thousands in the amounts expected here: 1500
// reads as 1, this character, 500,00.
const QString NarrowSpace = QStringLiteral("\u202F");

// Turns the UTF-8 lines of the log helpers into the list type that LogLines() returns, so whole
// logs compare with one EXPECT_EQ.
QStringList QLines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list.append(QString::fromStdString(line));
    return list;
}

// Four sales of three lines each, in the order the goods are entered. It is built before any test
// runs and reads NarrowSpace, so it must stay below that constant: globals of one file are
// initialised in the order they are defined.
const QStringList FourSalesLog =
    QLines(LoggedSales({LoggedSale("гумка", "12,50 грн.", "2"), LoggedSale("олівець", "3,00 грн.", "10"),
                        LoggedSale("ручка", "7,25 грн.", "4"),
                        LoggedSale("зошит", "1" + NarrowSpace.toStdString() + "500,00 грн.", "1")}));

// The title follows from the path of the running test program, so a renamed program changes it
// too. The invalid price test also compares it with a literal.
QString ProgramTitle() {
    return QString::fromStdString(ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

}  // namespace

// TypeSale leaves the focus on the enter button, so the key after it is what records the sale.
// Space, Return and the keypad's Enter are each tried.
TEST_F(FormTest, FourGoodsByKeyboardLogTwelveLinesAndLockTheEntry) {
    TypeSale("12,5", "2");
    Key(Qt::Key_Space);
    // The focus must be back in the price field here, or the next TypeSale would type its price
    // somewhere else.
    EXPECT_EQ(QApplication::focusWidget(), Form.LabeledEdit1);
    EXPECT_TRUE(Form.LabeledEdit1->text().isEmpty());
    EXPECT_TRUE(Form.LabeledEdit2->text().isEmpty());
    TypeSale("3", "10");
    Key(Qt::Key_Return);
    TypeSale("7,25", "4");
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    TypeSale("1500", "1");
    Key(Qt::Key_Space);

    EXPECT_EQ(LogLines(), FourSalesLog);
    EXPECT_EQ(Form.Memo1->verticalScrollBar()->value(), 0);
    for (QWidget* locked : std::vector<QWidget*>{Form.Label1, Form.LabeledEdit1, Form.LabeledEdit1->EditLabel(),
                                                 Form.LabeledEdit2, Form.LabeledEdit2->EditLabel(), Form.Button1}) {
        EXPECT_FALSE(locked->isEnabled());
    }
    // The first three sales clear both fields, but the fourth leaves its texts standing in the
    // locked ones.
    EXPECT_EQ(Form.LabeledEdit1->text(), u"1500");
    EXPECT_EQ(Form.LabeledEdit2->text(), u"1");
    EXPECT_EQ(QApplication::focusWidget(), Form.Button2);

    // With the entry controls locked, Tab goes round between the log pane and the total button. It
    // also shows that Tab in the pane moves the focus.
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form.Memo1);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form.Button2);

    Key(Qt::Key_Return);
    // 12,5 × 2 + 3 × 10 + 7,25 × 4 + 1500 × 1 = 25 + 30 + 29 + 1500 = 1584. The caption breaks its
    // line with a lone '\r'.
    EXPECT_EQ(Form.Label2->Caption(), "Всього продано товарів\rна суму 1" + NarrowSpace + "584,00 грн.");
    EXPECT_FALSE(Form.Button2->isEnabled());
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form.Memo1);
}

// The tag in the price shows whether the box takes the message as rich text: it must appear
// literally, in plain text format.
TEST_F(FormTest, AnInvalidPriceShowsTheErrorBoxAndKeepsTheEntry) {
    TypeSale("<b>abc", "1");
    const auto box = RunExpectingBox([&] { Key(Qt::Key_Return); });
    ASSERT_TRUE(box);
    // QApplication::focusWidget() is null while no window of the program has the focus, so the
    // form must be active again before the focus is checked below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    EXPECT_EQ(box->Text, u"'<b>abc' is not a valid floating point value.");
    EXPECT_EQ(box->Format, Qt::PlainText);
    EXPECT_EQ(box->Caption, ProgramTitle());
    EXPECT_EQ(box->Caption, u"qt_window_tests");
    EXPECT_EQ(box->Icon, QMessageBox::Critical);
    EXPECT_EQ(box->ButtonCount, 1);
    EXPECT_TRUE(box->HasOkButton);
    EXPECT_EQ(box->Owner, &Form);
    const QString rule = QStringLiteral("---------------------------\n");
    // The copied text has the caption, the message and the button row, each between dashed rules.
    // Copying by dragging gives the message alone.
    EXPECT_EQ(box->Copied, rule + "qt_window_tests\n" + rule + box->Text + "\n" + rule + "OK   \n" + rule);
    EXPECT_EQ(box->DragCopied, box->Text);

    EXPECT_EQ(QApplication::focusWidget(), Form.Button1);
    EXPECT_EQ(Form.LabeledEdit1->text(), u"<b>abc");
    EXPECT_TRUE(Form.Memo1->toPlainText().isEmpty());
    // EntryIndex is the number of the next sale and starts at 1, so 1 means that the refused entry
    // recorded nothing.
    EXPECT_EQ(Form.Ledger().EntryIndex, 1);
}

// Pressing the total button early disables it, so the fourth entry fails when it moves the focus
// there. The sale is recorded and logged before that failure.
TEST_F(FormTest, TheFourthEntryAfterAnEarlyTotalEndsWithTheFocusError) {
    TypeSale("12,5", "2");
    Key(Qt::Key_Space);
    TypeSale("3", "10");
    Key(Qt::Key_Space);
    Click(Form.Button2);
    EXPECT_EQ(Form.Label2->Caption(), u"Всього продано товарів\rна суму 55,00 грн.");

    Click(Form.LabeledEdit1);
    TypeSale("7,25", "4");
    Key(Qt::Key_Space);
    TypeSale("1500", "1");
    const auto box = RunExpectingBox([&] { Key(Qt::Key_Space); });
    ASSERT_TRUE(box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    EXPECT_EQ(box->Text, u"Cannot focus a disabled or invisible window.");
    EXPECT_EQ(box->Caption, ProgramTitle());

    EXPECT_EQ(LogLines(), FourSalesLog);
    EXPECT_FALSE(Form.Button1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Form.Memo1);
    // The caption keeps the sum of the first two sales, 25 + 30 = 55: the later sales do not
    // refresh it.
    EXPECT_EQ(Form.Label2->Caption(), u"Всього продано товарів\rна суму 55,00 грн.");
}

// Regression: the box once showed the message only up to a NUL in the quoted text.
TEST_F(FormTest, ARefusedTextIsQuotedWholeEvenWithANulCharacter) {
    using namespace std::string_literals;
    // The literal is three characters long: 1, NUL, 2. It is split because "\02" would be read as
    // one octal escape, and the s suffix keeps the length past the NUL. Type() takes a plain C
    // string, so the text is set directly.
    Form.LabeledEdit1->setText(QString::fromStdString("1\0"s "2"));
    Form.LabeledEdit2->setText(QStringLiteral("1"));
    const auto box = RunExpectingBox([&] { Click(Form.Button1); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Text, QString::fromStdString("'1\0"s "2' is not a valid floating point value."));
}

// Regression: undo in the log pane took logged lines back, and undo in a cleared field
// brought back the price of the good just recorded.
TEST_F(FormTest, UndoTakesBackNeitherLoggedLinesNorClearedFields) {
    TypeSale("5", "2");
    Key(Qt::Key_Return);
    ASSERT_EQ(LogLines().size(), 3);
    // The focus is back in the cleared price field, so this undo is aimed at that field and not at
    // the log.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Form.LabeledEdit1->text().isEmpty());
    Click(Form.Memo1);
    Type("x");
    // Only one letter was typed into the pane, so three undos go beyond it and would reach the
    // logged lines if those could be undone.
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LogLines().mid(0, 3), QLines(LoggedSale("гумка", "5,00 грн.", "2")));
}

// The typed note has no line break after it, so the first logged line has to start a new one
// itself.
TEST_F(FormTest, ALoggedLineFollowsTextTypedIntoTheLogPaneOnALineOfItsOwn) {
    Click(Form.Memo1);
    Type("note");
    Click(Form.LabeledEdit1);
    TypeSale("2", "3");
    Key(Qt::Key_Space);
    const auto text = [](const std::vector<std::string>& lines) { return QString::fromStdString(Joined(lines, "\n")); };
    EXPECT_EQ(Form.Memo1->toPlainText(), text(LoggedSales({{"note"}, LoggedSale("гумка", "2,00 грн.", "3")})));
    EXPECT_TRUE(Form.Memo1->textCursor().atEnd());

    TypeSale("1", "1");
    Key(Qt::Key_Space);
    // The last line of the first sale is included, so this also checks the join between two sales,
    // where an extra blank line would fail.
    EXPECT_TRUE(Form.Memo1->toPlainText().endsWith(
        text(LoggedSales({{Labelled(QuantityLabel, "3")}, LoggedSale("олівець", "1,00 грн.", "1")}))));
}

TEST_F(FormTest, TheLogPaneScrollsToKeepTheLastLineInView) {
    Click(Form.Memo1);
    for (int line = 0; line < 30; ++line) {
        Type("x");
        Key(Qt::Key_Return);
    }
    // The view goes back to the top first. Otherwise it would already stand at the end after the
    // typing, and the checks below would pass without any scrolling by the log.
    Form.Memo1->moveCursor(QTextCursor::Start);
    Form.Memo1->ensureCursorVisible();
    Click(Form.LabeledEdit1);
    TypeSale("2", "3");
    Key(Qt::Key_Space);
    EXPECT_GT(Form.Memo1->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(Form.Memo1->textCursor().atEnd());
    // cursorRect() is in viewport coordinates, so it can be compared with the viewport's own
    // rectangle.
    const QRect caret = Form.Memo1->cursorRect();
    EXPECT_TRUE(Form.Memo1->viewport()->rect().contains(caret.center()));
}
