// One complete enter action on the real window (two parses, three appends, two
// formats), counted in instructions by callgrind: run it through
// bench/enter_action_instructions.sh. The first good warms caches; the second is counted.
#include <QApplication>
#include <valgrind/callgrind.h>

#include "numtext/regional_settings.h"
#include "ui/qt/form1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const TRegionalSettings settings = {",", "\u202F", "грн.", 3, 8};
    TForm1 form(settings);
    form.show();
    QApplication::processEvents();

    for (const bool counted : {false, true}) {
        form.LabeledEdit1->setText(QStringLiteral("1234,56"));
        form.LabeledEdit2->setText(QStringLiteral("2,5"));
        if (counted) CALLGRIND_START_INSTRUMENTATION;
        form.Button1Click();
        if (counted) CALLGRIND_STOP_INSTRUMENTATION;
        QApplication::processEvents();
    }
    return form.Ledger().EntryIndex == 3 ? 0 : 1;
}
