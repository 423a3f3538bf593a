// Huge texts pasted into a field again and again: the field keeps no growing record
// of them, and Ctrl+Z after a paste still brings the previous text back.
#include <QAction>
#include <cstddef>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "test_support.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator, which GCC's headers do not declare.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Bytes the program's allocator has handed out and not had back.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// The field's context menu, as the right button opens it; its action of Qt's text.
QAction* ContextMenuAction(TLabeledEdit* field, const char* qtText) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(), field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", qtText)) return action;
    }
    return nullptr;
}

enum class TPaste { ByKeys, ByMenu };

class FieldMemoryTest : public FormTest {
protected:
    // Ctrl+A, then Ctrl+V or the context menu's paste.
    void PasteOver(TLabeledEdit* field, const QString& text, TPaste how = TPaste::ByKeys) {
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        Key(Qt::Key_A, Qt::ControlModifier);
        if (how == TPaste::ByKeys) {
            Key(Qt::Key_V, Qt::ControlModifier);
        } else {
            QAction* paste = ContextMenuAction(field, "&Paste");
            ASSERT_NE(paste, nullptr) << "no paste in the field's context menu";
            paste->trigger();
            QApplication::activePopupWidget()->close();
        }
        ASSERT_EQ(field->text().size(), text.size());
    }
};

TEST_F(FieldMemoryTest, HugePastesOverEachOtherKeepNoGrowingRecord) {
    const QString ones(100'000, u'1'), twos(100'000, u'2');
    // The price field by the keys, the quantity field by the context menu.
    PasteOver(Form.LabeledEdit1, ones);
    PasteOver(Form.LabeledEdit2, twos, TPaste::ByMenu);
    const std::size_t afterOneRound = HeapInUse();
    for (const QString* text : {&twos, &ones, &ones, &twos}) {
        PasteOver(Form.LabeledEdit1, *text);
        PasteOver(Form.LabeledEdit2, *text == ones ? twos : ones, TPaste::ByMenu);
    }
    // Qt's own per-character undo record of one such paste over another takes some 5 MB.
    const std::size_t now = HeapInUse();
    const std::size_t grown = now > afterOneRound ? now - afterOneRound : 0;
    EXPECT_LT(grown, std::size_t{2} << 20) << "the heap grew by " << grown << " bytes over four more rounds";
}

TEST_F(FieldMemoryTest, UndoAfterAHugePasteBringsThePreviousTextBack) {
    const QString huge(100'000, u'7');
    Form.LabeledEdit1->setFocus();
    Type("12");
    PasteOver(Form.LabeledEdit1, huge);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form.LabeledEdit1->text(), QStringLiteral("12"));
    // And redo gives the paste again.
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form.LabeledEdit1->text().size(), huge.size());
}

TEST_F(FieldMemoryTest, TheContextMenuUndoesAHugePasteAsTheKeysDo) {
    const QString huge(100'000, u'7');
    Form.LabeledEdit1->setFocus();
    Type("12");
    PasteOver(Form.LabeledEdit1, huge, TPaste::ByMenu);
    QAction* undo = ContextMenuAction(Form.LabeledEdit1, "&Undo");
    ASSERT_NE(undo, nullptr) << "no undo in the field's context menu";
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    QApplication::activePopupWidget()->close();
    EXPECT_EQ(Form.LabeledEdit1->text(), QStringLiteral("12"));
}

// A small edit over a huge selection (a digit typed, Delete, Backspace, Ctrl+X) is
// one step too: Ctrl+Z brings the huge text back, and the field keeps no record of
// each character removed (Qt's record keeps its room after the field is cleared: a
// field that held 10^5 such commands holds 2 MB more for good). Regression row: the
// size test counted only the inserted text, so a digit typed over 10^5 selected
// characters went to Qt's own record (50 MB for 10^6).
TEST_F(FieldMemoryTest, ASmallEditOverAHugeSelectionKeepsNoRecordOfIt) {
    struct TEditCase {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        QString Left;
    };
    const TEditCase cases[] = {
        {"a digit typed", Qt::Key_5, Qt::NoModifier, QStringLiteral("5")},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, QString()},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QString()},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, QString()},
    };
    const QString huge(100'000, u'3');
    TLabeledEdit* field = Form.LabeledEdit1;
    PasteOver(field, huge);
    field->setText(QString());
    const std::size_t before = HeapInUse();
    for (const TEditCase& row : cases) {
        PasteOver(field, huge);
        field->selectAll();
        QTest::keyClick(field, row.Key, row.Modifiers);
        EXPECT_TRUE(field->text() == row.Left) << row.Name << ": the field holds " << field->text().size() << " characters";
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(field->text().size(), huge.size()) << row.Name << ": Ctrl+Z did not bring the huge text back";
    }
    field->setText(QString());
    const std::size_t after = HeapInUse();
    const std::size_t grown = after > before ? after - before : 0;
    EXPECT_LT(grown, std::size_t{512} << 10) << "the heap grew by " << grown << " bytes over the edits";
}

// A good recorded ends the field's undo, however long its price was.
TEST_F(FieldMemoryTest, UndoAfterARecordedHugePriceBringsNothingBack) {
    const QString price = QString(20'000, u'0') + u'5';
    Form.LabeledEdit1->setFocus();
    PasteOver(Form.LabeledEdit1, price);
    Key(Qt::Key_Tab);
    Type("2");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    ASSERT_EQ(Form.Ledger().EntryIndex, 2) << "the good was not recorded";
    Form.LabeledEdit1->setFocus();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form.LabeledEdit1->text(), QString());
}

}  // namespace
