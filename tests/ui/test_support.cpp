/*
 * Drives the main window with simulated keys and clicks, and answers the message boxes its actions
 * open. A repeating timer started in main looks for a visible box on each tick; it also fires in
 * the nested event loop of a modal box, which would otherwise keep the trigger from returning. The
 * timer's callback and RunExpectingBox share two variables: whether a box is expected, and what
 * the last expected one showed.
 */
#include "test_support.h"

#include <QTimer>

#include "app/application.h"

namespace {

bool BoxExpected = false;
std::optional<TShownBox> ShownBox;

QMessageBox* OpenBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) return box;
    }
    return nullptr;
}

void WatchBoxes() {
    QMessageBox* box = OpenBox();
    if (box == nullptr) return;
    // A second box during the same trigger is a failure too, because the first has already filled
    // ShownBox.
    if (!BoxExpected || ShownBox) {
        ADD_FAILURE() << "unexpected message box: " << box->text().toStdString();
        box->reject();
        return;
    }
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    // Everything is copied before the click, since closing the box may end its life.
    ShownBox = TShownBox{box->text(),           box->textFormat(), box->windowTitle(),
                         box->icon(),           box->buttons().size(), ok != nullptr,
                         ok != nullptr ? ok->text() : QString(), box->parentWidget()};
    if (ok == nullptr) {
        box->reject();
        return;
    }
    QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace

std::optional<TShownBox> RunExpectingBox(const std::function<void()>& trigger) {
    BoxExpected = true;
    ShownBox.reset();
    trigger();
    BoxExpected = false;
    return ShownBox;
}

void FormTest::SetUp() {
    RegionalSettings = UkrainianSettings();
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
}

void FormTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(Form.windowHandle(), key, modifiers);
}

void FormTest::Type(const char* text) {
    // Sends one key for each byte, so the text must be plain ASCII.
    for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(Form.windowHandle(), *c);
}

void FormTest::Click(QWidget* control) {
    // The click goes to the window at the control's centre, so Qt itself finds the control under
    // that point.
    QTest::mouseClick(Form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(&Form, control->rect().center()));
}

void FormTest::TypeSale(const char* price, const char* quantity) {
    Type(price);
    Key(Qt::Key_Tab);
    Type(quantity);
    Key(Qt::Key_Tab);
}

QStringList FormTest::LogLines() const { return Form.Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts); }

int main(int argc, char** argv) {
    // Qt reads this variable while the application object is constructed, so it has to be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, &WatchBoxes);
    watchdog.start(20);
    return RUN_ALL_TESTS();
}
