/*
 * Records each batch of logged lines before the form handles it, and brings a form up active.
 */
#include "soak_support.h"

#include <QTest>

void TObservedForm::AppendLines(TControl pane, const std::vector<std::string>& lines) {
    LoggedLines.insert(LoggedLines.end(), lines.begin(), lines.end());
    TForm1::AppendLines(pane, lines);
}

bool ShowAndActivate(TForm1& form) {
    form.show();
    return QTest::qWaitForWindowActive(&form);
}
