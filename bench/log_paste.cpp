// A paste of N digits into the log pane of the real window (after one good logged),
// laid out whole and painted, counted in instructions by callgrind: run it through
// bench/log_paste_instructions.sh, which gives the count per character for each N.
// Linear in the paste, the count per character stays flat; at word boundaries Qt's
// wrap of one such run grows with its square (75 s for 10^6 before the pane wrapped
// long runs anywhere).
//   log_paste 100000  -> the counted paste is 100,000 digits
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstdlib>
#include <valgrind/callgrind.h>

#include "app/application.h"
#include "numtext/regional_settings.h"
#include "ui/qt/form1.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    if (argc != 2) return 2;
    const qsizetype length = std::atoll(argv[1]);
    if (length < 1) return 2;
    const TRegionalSettings settings = {",", "\u202F", "грн.", 3, 8};
    TForm1 form(settings);
    form.show();
    form.LabeledEdit1->setText(QStringLiteral("5"));
    form.LabeledEdit2->setText(QStringLiteral("2"));
    form.Button1->click();
    QApplication::processEvents();
    const QString logged = form.Memo1->toPlainText();
    form.Memo1->setFocus();
    for (const bool counted : {false, true}) {
        QGuiApplication::clipboard()->setText(QString(counted ? length : 1, u'1'));
        form.Memo1->moveCursor(QTextCursor::End);
        if (counted) CALLGRIND_START_INSTRUMENTATION;
        QTest::keyClick(form.Memo1, Qt::Key_V, Qt::ControlModifier);
        // The whole pane laid out (Qt lays out a long text in steps while idle), then drawn.
        (void)form.Memo1->document()->size();
        form.Memo1->repaint();
        if (counted) CALLGRIND_STOP_INSTRUMENTATION;
        QApplication::processEvents();
    }
    // Both pastes landed whole, behind the log.
    return form.Memo1->toPlainText() == logged + QString(length + 1, u'1') ? 0 : 1;
}
