// One refused price of N characters on the real window, from the press of
// "Ввести!" to the error box drawn whole and closed, counted in instructions by
// callgrind: run it through bench/error_box_instructions.sh, which gives the
// count per character of the refused text for each N against a one-character
// refusal. A first refusal warms caches; the second is counted.
//   error_box 1000000  -> the counted refusal quotes 1,000,000 letters
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <valgrind/callgrind.h>

#include "app/application.h"
#include "numtext/regional_settings.h"
#include "ui/qt/form1.h"

namespace {

class TAnswerAfterPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == QStringLiteral("error_text")) {
            QTimer::singleShot(0, [] {
                if (QWidget* box = QApplication::activeModalWidget()) box->close();
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The application object's catch shows each refusal in the box, as in the program.
    TApplication application(argc, argv);
    if (argc != 2) return 2;
    const qsizetype length = std::atoll(argv[1]);
    if (length < 1) return 2;
    const TRegionalSettings settings = {",", "\u202F", "грн.", 3, 8};
    TForm1 form(settings);
    form.show();
    QApplication::processEvents();

    // The user's OK comes once the box's text has been painted, as the display has it.
    TAnswerAfterPaint answerer;
    application.installEventFilter(&answerer);
    for (const bool counted : {false, true}) {
        form.LabeledEdit1->setText(QString(counted ? length : 1, u'x'));
        form.LabeledEdit2->setText(QStringLiteral("1"));
        if (counted) CALLGRIND_START_INSTRUMENTATION;
        form.Button1->click();  // the window's own handler shows the box
        if (counted) CALLGRIND_STOP_INSTRUMENTATION;
        QApplication::processEvents();
    }
    // Refused, so nothing was recorded.
    return form.Ledger().EntryIndex == 1 ? 0 : 1;
}
