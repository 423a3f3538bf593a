// How the keyboard focus moves in the window, driven by keys and clicks.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <algorithm>
#include <cstdlib>
#include <QAbstractScrollArea>
#include <QTest>

#include "numtext/exceptions.h"
#include "test_support.h"


// The window opens with the focus in LabeledEdit1, so five presses visit five controls and end
// where they began. The backward walk relies on that: it starts from the same field and needs no
// setFocus of its own.
TEST_F(FormTest, TabAndShiftTabCycleThroughTheTabOrder) {
    const std::vector<QWidget*> forward = {Form.LabeledEdit2, Form.Button1, Form.Button2, Form.Memo1,
                                           Form.LabeledEdit1};
    for (QWidget* expected : forward) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    const std::vector<QWidget*> backward = {Form.Memo1, Form.Button2, Form.Button1, Form.LabeledEdit2,
                                            Form.LabeledEdit1};
    for (QWidget* expected : backward) {
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
}

TEST_F(FormTest, CtrlTabAndAltCombinationsMoveNothing) {
    // One control of each kind: a field, a button and the log pane. The focus is set once per
    // control and not between the keys, so a combination that moved it would fail the checks after
    // it too.
    for (QWidget* start : std::vector<QWidget*>{Form.LabeledEdit1, Form.Button1, Form.Memo1}) {
        start->setFocus();
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
              Qt::ControlModifier | Qt::ShiftModifier, Qt::AltModifier | Qt::ShiftModifier}) {
            Key(Qt::Key_Tab, modifiers);
            EXPECT_EQ(QApplication::focusWidget(), start) << modifiers.toInt();
        }
        // Without Alt these arrows do move the focus from a button, as the next test shows; with
        // Alt they must not.
        for (const Qt::Key arrow : {Qt::Key_Right, Qt::Key_Up}) {
            Key(arrow, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), start);
        }
    }
}

TEST_F(FormTest, ArrowKeysOnAButtonMoveToTheNextOrPreviousControl) {
    Form.Button1->setFocus();
    // Each step starts where the last one ended. Right and Down go forward in the tab order, Left
    // and Up back. Tab carries the walk on from Memo1 and the fields, as the arrows are tried on
    // buttons alone; the last Up shows that an arrow can also lead from a button into a field.
    const std::vector<std::pair<Qt::Key, QWidget*>> steps = {
        {Qt::Key_Right, Form.Button2}, {Qt::Key_Left, Form.Button1}, {Qt::Key_Down, Form.Button2},
        {Qt::Key_Down, Form.Memo1},    {Qt::Key_Tab, Form.LabeledEdit1}, {Qt::Key_Tab, Form.LabeledEdit2},
        {Qt::Key_Tab, Form.Button1},   {Qt::Key_Up, Form.LabeledEdit2},
    };
    for (const auto& [key, expected] : steps) {
        Key(key);
        EXPECT_EQ(QApplication::focusWidget(), expected) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(FormTest, EnterInAFieldOrTheLogPanePressesNoButton) {
    TypeSale("5", "2");
    // TypeSale leaves the focus on Button1. One step back is the quantity field, with both fields
    // filled, so an Enter that pressed a default button would record a good here.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    Key(Qt::Key_Escape);
    // EntryIndex is 1 before the first good and 2 after it, so 1 means that nothing was recorded.
    EXPECT_EQ(Form.Ledger().EntryIndex, 1);
    EXPECT_TRUE(Form.Memo1->toPlainText().isEmpty());

    Click(Form.Memo1);
    Type("a");
    Key(Qt::Key_Return);
    Type("b");
    // In the log pane Return is an ordinary line break, so it stands between the two letters.
    EXPECT_EQ(Form.Memo1->toPlainText(), u"a\nb");
    EXPECT_EQ(Form.Ledger().EntryIndex, 1);
    // Button2 writes its total into Label2, so an empty caption shows that it was not pressed
    // either.
    EXPECT_TRUE(Form.Label2->Caption().isEmpty());
}

TEST_F(FormTest, EnteringAFieldByKeyboardSelectsItsTextAndAClickDoesNot) {
    Type("12");
    Key(Qt::Key_Tab);
    Type("3");
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Form.LabeledEdit1->selectedText(), u"12");
    // Typing replaces the selection: "12" becomes "7". Had the text not been selected, the digit
    // would have joined it.
    Type("7");
    EXPECT_EQ(Form.LabeledEdit1->text(), u"7");

    // This field holds "3" by now; in an empty one the check for no selection would prove nothing.
    Click(Form.LabeledEdit2);
    EXPECT_EQ(QApplication::focusWidget(), Form.LabeledEdit2);
    EXPECT_FALSE(Form.LabeledEdit2->hasSelectedText());
}

TEST_F(FormTest, AClickOnAButtonFocusesAndPressesIt) {
    Click(Form.Button2);
    // The press is known by its effects. Button2 disables itself when pressed, so it can't be
    // asked afterwards whether it has the focus.
    EXPECT_FALSE(Form.Label2->Caption().isEmpty());
    EXPECT_FALSE(Form.Button2->isEnabled());
}

TEST_F(FormTest, AfterTheTotalButtonDisablesItselfNoControlHasTheFocus) {
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form.Button2);
    Key(Qt::Key_Space);
    EXPECT_FALSE(Form.Button2->isEnabled());
    // Qt by itself passes the focus of a disabled widget on to the next one. Here it must stay
    // with the window, and no control is recorded as the one to come back to.
    EXPECT_EQ(QApplication::focusWidget(), &Form);
    EXPECT_EQ(Form.RecordedWidget(), nullptr);

    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    EXPECT_EQ(Form.Ledger().EntryIndex, 1);
    // From the window itself Tab starts the order anew at its first control, not at the one after
    // Button2.
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form.LabeledEdit1);
}

TEST_F(FormTest, ComingBackToTheWindowFocusesTheRecordedOrElseTheFirstControl) {
    Form.Button1->setFocus();
    SwitchAwayAndBack();
    EXPECT_EQ(QApplication::focusWidget(), Form.Button1);

    // The click disables Button2 and leaves no recorded control, so coming back falls to the first
    // one in the tab order.
    Click(Form.Button2);
    ASSERT_EQ(Form.RecordedWidget(), nullptr);
    SwitchAwayAndBack();
    EXPECT_EQ(QApplication::focusWidget(), Form.LabeledEdit1);
}

// Coming back to the window is no entering of the field: what the user had
// selected stays selected, and so does a caret with nothing selected.
TEST_F(FormTest, ComingBackToTheWindowKeepsTheFieldsSelection) {
    Type("12,5");
    // Selects just the last character. A field that selected everything on return would give
    // "12,5" instead of "5".
    Key(Qt::Key_Left, Qt::ShiftModifier);
    SwitchAwayAndBack();
    ASSERT_EQ(QApplication::focusWidget(), Form.LabeledEdit1);
    EXPECT_EQ(Form.LabeledEdit1->selectedText(), u"5");
    // End drops the selection and puts the caret after the fourth character, the position expected
    // after the second switch.
    Key(Qt::Key_End);
    SwitchAwayAndBack();
    ASSERT_EQ(QApplication::focusWidget(), Form.LabeledEdit1);
    EXPECT_FALSE(Form.LabeledEdit1->hasSelectedText());
    EXPECT_EQ(Form.LabeledEdit1->cursorPosition(), 4);
}

// The context menu takes the focus while open (Qt's popup focus) and gives it back
// to the field as it was: the field's selection stays. Regression row: a field that
// selected its whole text on the focus coming back from the menu.
TEST_F(FormTest, ComingBackFromTheContextMenuKeepsTheFieldsSelection) {
    Type("12,5");
    Key(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(Form.LabeledEdit1->selectedText(), u"5");
    const QPoint centre = Form.LabeledEdit1->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, Form.LabeledEdit1->mapToGlobal(centre));
    QApplication::sendEvent(Form.LabeledEdit1, &event);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    // Closed with no action chosen, so nothing but the focus coming back could change the
    // selection.
    menu->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == Form.LabeledEdit1; }))
        << "the focus did not come back to the field";
    EXPECT_EQ(Form.LabeledEdit1->selectedText(), u"5");
}

// Shift+F10 opens the context menu of each field and of the log pane, as the Menu key
// does, below the caret; F10 alone opens none, and the text stays as it was.
TEST_F(FormTest, ShiftF10OpensTheContextMenuOfAFieldAndOfTheLog) {
    Type("12,5");
    for (QWidget* control : std::vector<QWidget*>{Form.LabeledEdit1, Form.LabeledEdit2, Form.Memo1}) {
        control->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([control] { return QApplication::focusWidget() == control; }));
        QTest::keyClick(control, Qt::Key_F10);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F10 alone opened a menu";
        QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << control->accessibleName().toStdString() << ": no context menu";
        const QList<QAction*> actions = menu->actions();
        const bool pastes = std::any_of(actions.begin(), actions.end(), [](const QAction* action) {
            // The action's text may carry a shortcut after a tab and an ampersand for its access
            // key: "&Вставити\tCtrl+V" would be compared as "Вставити".
            return action->text().section(u'\t', 0, 0).remove(u'&') == u"Вставити";
        });
        EXPECT_TRUE(pastes) << control->accessibleName().toStdString() << ": not the editing menu";
        // The log pane gives its caret in its viewport's coordinates.
        const auto* pane = qobject_cast<QAbstractScrollArea*>(control);
        const QWidget* surface = pane != nullptr ? pane->viewport() : control;
        const QPoint caret = surface->mapToGlobal(control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        EXPECT_LE(std::abs(menu->pos().x() - caret.x()), 1) << control->accessibleName().toStdString();
        menu->close();
        // Wait for the menu to give the focus back before the next control takes it, or a late
        // return could take it away again.
        ASSERT_TRUE(QTest::qWaitFor([control] { return QApplication::focusWidget() == control; }));
    }
    EXPECT_EQ(Form.LabeledEdit1->text(), u"12,5");
}

TEST_F(FormTest, MovingTheFocusToAControlThatCannotTakeItChangesNothing) {
    Click(Form.Button2);
    // The click left no control focused. Button1 takes the focus first, so that the refused move
    // has something to leave unchanged.
    Form.Button1->setFocus();
    TSalesWindow& window = Form;
    try {
        window.MoveFocus(TControl::Button2);
        // Reached only if MoveFocus returned, which would mean that the disabled Button2 was
        // accepted.
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidOperation& error) {
        EXPECT_STREQ(error.what(), "Cannot focus a disabled or invisible window");
    }
    EXPECT_EQ(QApplication::focusWidget(), Form.Button1);
    // Moving to the control that already has the focus is allowed and doesn't throw.
    window.MoveFocus(TControl::Button1);
    window.MoveFocus(TControl::Memo1);
    EXPECT_EQ(QApplication::focusWidget(), Form.Memo1);
}

TEST_F(FormTest, TheKeypadDecimalKeyTypesTheDecimalMark) {
    // The key sends Key_Period on most layouts, Key_Comma on a Ukrainian one.
    for (const Qt::Key sent : {Qt::Key_Period, Qt::Key_Comma}) {
        for (const char* mark : {",", "."}) {
            // Changed while the window is open, so the mark has to be looked up when the key is
            // pressed. With "," set, even Key_Period from the keypad must give "12,5".
            Settings.DecimalMark = mark;
            Form.LabeledEdit1->clear();
            Type("12");
            Key(sent, Qt::KeypadModifier);
            Type("5");
            EXPECT_EQ(Form.LabeledEdit1->text(), QString::fromLatin1("12") + QLatin1String(mark) + u'5')
                << (sent == Qt::Key_Comma ? "Key_Comma" : "Key_Period");
        }
    }
    // The rule is the keypad's alone: a period typed in the ordinary way stays a period though the
    // mark is a comma.
    Settings.DecimalMark = ",";
    Form.LabeledEdit1->clear();
    Type("1.5");
    EXPECT_EQ(Form.LabeledEdit1->text(), u"1.5");
}
