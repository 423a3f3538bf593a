// What the soak and the odd-input tests share: the real main window with the
// lines the program logs recorded, and an answerer that presses OK by Enter on
// every message box that opens and notes what the box showed.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <string>
#include <vector>

#include "ui/form1.h"

// TForm1 itself; only the lines the ledger appends are noted on their way to
// the log pane, which the user may type into as well.
class TObservedForm : public TForm1 {
public:
    void AppendLines(TControl pane, const std::vector<std::string>& lines) override;

    std::vector<std::string> LoggedLines;
};

struct TAnsweredBox {
    QString Text;
    QString Details;  // Qt's detailed text, where the box has one
    QString Caption;
    QMessageBox::Icon Icon;
    qsizetype ButtonCount;
    bool HasOkButton;
    bool FitsOnScreen;
    bool ClosedByEnter;
    // The texts of the two fields while the box was open.
    QString Price;
    QString Quantity;
    qint64 MillisecondsSinceStart;  // since TBoxAnswerer::Restart
};

// Looks for an open message box every few milliseconds, notes it and sends
// Enter to it. A box that Enter does not close is closed by Escape, and the
// test fails by its HasOkButton or by the text it showed.
class TBoxAnswerer {
public:
    static TBoxAnswerer& Instance();

    void Watch(const TForm1* form) { Form = form; }
    void Restart() {
        Boxes.clear();
        Clock.start();
    }
    const std::vector<TAnsweredBox>& Answered() const { return Boxes; }

    void Poll();

private:
    const TForm1* Form = nullptr;
    std::vector<TAnsweredBox> Boxes;
    QElapsedTimer Clock;
};

// The form shown and active, with the focus in the price field.
bool ShowAndActivate(TForm1& form);

// The standard error box text for a message; every message the program raises ends above '.'.
inline QString ErrorBoxTextOf(const QString& message) { return message + u'.'; }

inline QString RefusedTextMessage(const QString& text) {
    return ErrorBoxTextOf(u'\'' + text + QStringLiteral("' is not a valid floating point value"));
}
