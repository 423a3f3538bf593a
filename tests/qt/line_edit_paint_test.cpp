// The program's paint of a line edit against Qt's own, pixel for pixel: two line
// edits alike but for their paint, taken through the same steps (the horizontal
// scroll is kept from paint to paint), each step's picture compared.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QStyleOptionFrame>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "ui/qt/line_edit_paint.h"

namespace {

// Puts PaintLineEdit behind an ordinary QLineEdit, so the same calls can drive it and a plain one.
// The first test walks both through the step table, the second repeats the comparison with focus
// and a caret, and the third compares the program's paint only with itself, before and after tall
// characters are added. All three take their pictures through Picture, and cursorRect is made
// public for the third to measure with.
class TOwnPaintedEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    using QLineEdit::cursorRect;

protected:
    // The style option is filled afresh from the widget's present state at each paint. When
    // PaintLineEdit returns false, Qt's own paint does the work, so a field it declines still gets
    // drawn.
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        if (!PaintLineEdit(*this, panel)) QLineEdit::paintEvent(event);
    }
};

// Apply runs once on each of the two edits, so it must have the same effect both times and keep no
// state of its own.
struct TStep {
    std::string Name;
    std::function<void(QLineEdit&)> Apply;
};

// The steps share one pair of edits and build on each other: "bottom" still shows the word set by
// "centred". Reordering them changes what is tested.
struct TPaintCase {
    std::string Name;
    std::vector<TStep> Steps;
};

// 604 characters: 300 sevens, four Cyrillic letters at indexes 300 to 303, then 300 threes. Caret
// position 302 therefore falls in the middle of the word.
const QString LongText = QString(300, u'7') + QStringLiteral("Ціна") + QString(300, u'3');

const std::vector<TPaintCase> PaintCases = {
    {"a short price", {{"typed", [](QLineEdit& e) { e.setText(QStringLiteral("12,50")); }},
                       {"all selected", [](QLineEdit& e) { e.selectAll(); }},
                       {"part selected", [](QLineEdit& e) { e.setSelection(1, 2); }}}},
    {"empty", {{"empty", [](QLineEdit& e) { e.clear(); }}}},
    {"a text wider than the field, scrolled about",
     {{"caret at the end", [](QLineEdit& e) { e.setText(LongText); }},
      {"caret back to the middle", [](QLineEdit& e) { e.setCursorPosition(302); }},
      {"caret at the start", [](QLineEdit& e) { e.home(false); }},
      {"caret a little right", [](QLineEdit& e) { e.setCursorPosition(40); }},
      {"selected to the end", [](QLineEdit& e) { e.end(true); }},
      {"end cut off", [](QLineEdit& e) { e.setText(LongText.left(60)); }}}},
    {"right-aligned", {{"aligned", [](QLineEdit& e) {
                            e.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                            e.setText(QStringLiteral("3"));
                        }},
                       {"wider than the field", [](QLineEdit& e) { e.setText(LongText); }}}},
    {"centred, top and bottom", {{"centred", [](QLineEdit& e) {
                                      e.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
                                      e.setText(QStringLiteral("олівець"));
                                  }},
                                 {"top", [](QLineEdit& e) { e.setAlignment(Qt::AlignLeft | Qt::AlignTop); }},
                                 {"bottom", [](QLineEdit& e) { e.setAlignment(Qt::AlignLeft | Qt::AlignBottom); }}}},
    {"text margins", {{"margins", [](QLineEdit& e) {
                           // Left, top, right, bottom: the sides take 5 + 7 = 12 of the 121 pixels
                           // of width, before the frame takes its share.
                           e.setTextMargins(5, 2, 7, 1);
                           e.setText(LongText);
                       }}}},
    {"right to left", {{"Hebrew", [](QLineEdit& e) { e.setText(QStringLiteral("שלום 12")); }},
                       {"selected", [](QLineEdit& e) { e.setSelection(0, 3); }}}},
    {"what Qt paints itself", {{"a placeholder", [](QLineEdit& e) { e.setPlaceholderText(QStringLiteral("ціна")); }},
                               {"a style sheet's colours", [](QLineEdit& e) {
                                    // The rule matches only a read-only field, so the colour
                                    // depends on the setReadOnly call that follows.
                                    e.setStyleSheet(QStringLiteral("QLineEdit:read-only { color: #c00000; }"));
                                    e.setReadOnly(true);
                                    e.setText(QStringLiteral("12,50"));
                                }}}},
    {"read-only and disabled", {{"read-only", [](QLineEdit& e) {
                                     e.setText(QStringLiteral("5,00"));
                                     e.setReadOnly(true);
                                 }},
                                {"disabled", [](QLineEdit& e) { e.setEnabled(false); }}}},
};

// Grabbing renders the edit again after the repaint, so a visible edit is painted more than once
// per step, and a scroll offset that drifts between paints can show up.
QImage Picture(QLineEdit& edit) {
    edit.repaint();
    return edit.grab().toImage();
}

TEST(LineEditPaint, DrawsThePixelsOfQtsOwnPaint) {
    for (const TPaintCase& paintCase : PaintCases) {
        QWidget window;
        QLineEdit qt(&window);
        TOwnPaintedEdit own(&window);
        for (QLineEdit* edit : std::initializer_list<QLineEdit*>{&qt, &own}) edit->setGeometry(0, 0, 121, 21);
        // The edits are 21 pixels high, so starting the second at 30 keeps them from overlapping.
        own.move(0, 30);
        window.show();
        for (const TStep& step : paintCase.Steps) {
            step.Apply(qt);
            step.Apply(own);
            const QImage expected = Picture(qt), drawn = Picture(own);
            // Two null images would compare equal and the step would pass with nothing drawn.
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(drawn, expected) << paintCase.Name << ", " << step.Name;
        }
    }
}

// The caret, shown without blinking while the field has the focus: each edit in
// turn, so that one window holds the focus at a time.
TEST(LineEditPaint, DrawsTheCaretWhereQtDoes) {
    const int flashTime = QApplication::cursorFlashTime();
    // With a flash time of zero the caret stays lit, so the picture does not depend on when it is
    // taken.
    QApplication::setCursorFlashTime(0);
    struct TCaretCase {
        std::string Name;
        QString Text;
        int Cursor;
    };
    const std::vector<TCaretCase> cases = {
        {"at the end of a price", QStringLiteral("12,50"), 5},
        {"at the start", QStringLiteral("12,50"), 0},
        {"far into a long text", LongText, 450},
        {"in an empty field", QString(), 0},
    };
    for (const TCaretCase& caretCase : cases) {
        QImage pictures[2];
        for (int which = 0; which < 2; ++which) {
            QWidget window;
            // The window owns the edit and deletes it at the end of each round.
            QLineEdit* edit = which == 0 ? new QLineEdit(&window) : new TOwnPaintedEdit(&window);
            edit->setGeometry(0, 0, 121, 21);
            window.show();
            window.activateWindow();
            edit->setFocus();
            // Activation and focus arrive as events, which have to be handled before hasFocus is
            // checked.
            QApplication::processEvents();
            edit->setText(caretCase.Text);
            // Must follow setText, which moves the caret to the end of the text.
            edit->setCursorPosition(caretCase.Cursor);
            // Without focus neither edit would draw a caret, and matching pictures would prove
            // nothing about it.
            ASSERT_TRUE(edit->hasFocus()) << caretCase.Name;
            pictures[which] = Picture(*edit);
        }
        EXPECT_EQ(pictures[1], pictures[0]) << caretCase.Name;
    }
    QApplication::setCursorFlashTime(flashTime);
}

// Ink taller than the font moves no line: the digits
// before it are drawn where they are without it, as in the Windows edit control.
// (Qt 6.4's own paint centres the taller ink, and the whole line moves up.)
TEST(LineEditPaint, TallInkMovesNoLine) {
    QWidget window;
    TOwnPaintedEdit edit(&window);
    edit.setGeometry(0, 0, 121, 21);
    edit.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    window.show();
    edit.setText(QStringLiteral("12"));
    const QImage plain = Picture(edit);
    // The upper and lower pieces of a brace and of an integral reach past the font's ascent and descent.
    const QString tall = QStringLiteral("12 \u23A7\u23A9\u2320\u2321");
    // Two extra pixels are the least that centring would turn into a whole pixel of shift (2 / 2 =
    // 1); with less, the comparison below could pass without testing anything.
    ASSERT_GE(edit.fontMetrics().boundingRect(tall).height(), edit.fontMetrics().height() + 2)
        << "the pieces are not taller than the font";
    edit.setText(tall);
    const QImage marked = Picture(edit);
    // Moved only after the picture is taken: position 2, just behind "12", serves to measure where
    // the digits end.
    edit.setCursorPosition(2);
    // The strip runs from the left edge to the caret's middle at full height, so it holds the
    // digits and leaves out the tall pieces, which differ by design.
    const QRect digits(0, 0, edit.cursorRect().center().x(), plain.height());
    EXPECT_EQ(marked.copy(digits), plain.copy(digits));
}

}  // namespace
