// What the window tests share: a shown and active main window on Ukrainian
// regional settings of its own, driven by key and mouse events.
#pragma once

#include <QString>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include "box_watcher.h"
#include "keys.h"
#include "settings.h"
#include "ui/qt/form1.h"

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { SendKey(Form, key, modifiers); }
    void Type(const char* text) { TypeText(Form, text); }
    void Click(QWidget* control) { ClickControl(Form, *control); }
    // Price, Tab, quantity, Tab: the focus is then on the enter button.
    void TypeSale(const char* price, const char* quantity);
    QStringList LogLines() const;
    // Another window becomes active, then the form again, as when the user comes back.
    void SwitchAwayAndBack();

    // The window's own record: a test may change it, and no other test sees that.
    TRegionalSettings Settings = UkrainianSettings();
    TForm1 Form{Settings};

private:
    QWidget Other;
    std::size_t BoxesBefore = 0;
    std::size_t ExpectedBefore = 0;
};

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QRect& box, std::ostream* out) {
    *out << "{left " << box.left() << ", top " << box.top() << ", width " << box.width() << ", height " << box.height()
         << '}';
}
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << '{' << size.width() << " x " << size.height() << '}';
}
