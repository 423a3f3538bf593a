// What the window tests share: the application, Ukrainian regional settings,
// a shown and active main window driven by key and mouse events, and the
// watchdog for message boxes.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "numtext/regional_settings.h"
#include "ui/form1.h"

inline TRegionalSettings UkrainianSettings() { return {",", "\u202F", "грн.", 3, 8}; }

// What a message box showed before the watchdog pressed its OK button.
struct TShownBox {
    QString Text;
    Qt::TextFormat Format;
    QString Caption;
    QMessageBox::Icon Icon;
    QList<QAbstractButton*>::size_type ButtonCount;
    bool HasOkButton;
    QString OkText;
    QWidget* Owner;
};

// Runs the trigger, which must open one message box; the watchdog finds it,
// notes what it shows and presses OK. Any box that opens while nothing is
// expected fails the test and is closed.
std::optional<TShownBox> RunExpectingBox(const std::function<void()>& trigger);

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const char* text);
    void Click(QWidget* control);
    // Price, Tab, quantity, Tab: the focus is then on the enter button.
    void TypeSale(const char* price, const char* quantity);
    QStringList LogLines() const;

    TForm1 Form;
};

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
