/*
 * Brackets each window test: SetUp notes how many boxes the shared watcher has shown and expected
 * so far, and TearDown requires both counts to have grown equally, while the helpers send input
 * and read the log.
 */
#include "test_support.h"

void FormTest::SetUp() {
    BoxesBefore = TBoxWatcher::Instance().Shown().size();
    ExpectedBefore = TBoxWatcher::Instance().Expected();
    TBoxWatcher::Instance().Watch(&Form);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
}

// A box that opened where none was asked for fails the test.
void FormTest::TearDown() {
    const TBoxWatcher& watcher = TBoxWatcher::Instance();
    EXPECT_EQ(watcher.Shown().size() - BoxesBefore, watcher.Expected() - ExpectedBefore) << "unexpected message box";
    TBoxWatcher::Instance().Watch(nullptr);
}

void FormTest::TypeSale(const char* price, const char* quantity) {
    Type(price);
    Key(Qt::Key_Tab);
    Type(quantity);
    Key(Qt::Key_Tab);
}

// Empty lines are dropped, so a test about blank lines must read Memo1 itself.
QStringList FormTest::LogLines() const { return Form.Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts); }

void FormTest::SwitchAwayAndBack() {
    Other.show();
    Other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
}
