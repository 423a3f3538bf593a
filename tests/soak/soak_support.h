// What the soak and the odd-input tests share: the real main window with the
// lines the program logs recorded, and the texts of the errors they expect.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "box_watcher.h"
#include "ui/qt/form1.h"

// TForm1 itself; only the lines the ledger appends are noted on their way to
// the log pane, which the user may type into as well.
class TObservedForm : public TForm1 {
public:
    explicit TObservedForm(const TRegionalSettings& settings) : TForm1(settings) {}

    void AppendLines(TControl pane, const std::vector<std::string>& lines) override;

    std::vector<std::string> LoggedLines;
};

// The form shown and active, with the focus in the price field.
bool ShowAndActivate(TForm1& form);

// The standard error box text for a message; every message the program raises ends above '.'.
inline QString ErrorBoxTextOf(const QString& message) { return message + u'.'; }

inline QString RefusedTextMessage(const QString& text) {
    return ErrorBoxTextOf(u'\'' + text + QStringLiteral("' is not a valid floating point value"));
}
