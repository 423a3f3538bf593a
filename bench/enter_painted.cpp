// One enter as the user sees it, the click on "Ввести!" to the log painted, counted
// in instructions by callgrind against a peer: a bare Qt window with the same widgets
// (two labelled line edits, two buttons, a caption, a picture, a rich-text log pane)
// whose click reads both numbers (QString::toDouble, the mark made a point), appends
// three lines (QString::number) and clears the fields: the least such a window does. Run both through bench/enter_painted_instructions.sh. The first enter warms
// caches; the second is counted, click and paint.
//
//   enter_painted program | enter_painted bare
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <cstring>
#include <valgrind/callgrind.h>

#include "numtext/regional_settings.h"
#include "ui/qt/form1.h"

namespace {

// The peer: Qt's own widgets at the program's places, and nothing of the program's.
class TBareWindow : public QWidget {
public:
    TBareWindow() {
        setWindowTitle(QStringLiteral("К-07"));
        resize(402, 249);
        auto* picture = new QLabel(this);
        QPixmap pixmap(137, 96);
        pixmap.fill(Qt::gray);
        picture->setPixmap(pixmap);
        picture->setGeometry(8, 8, 137, 96);
        (new QLabel(QStringLiteral("Продаж товарів"), this))->setGeometry(8, 110, 137, 13);
        const auto field = [this](const char* label, int top) {
            (new QLabel(QString::fromUtf8(label), this))->setGeometry(160, top + 4, 100, 13);
            auto* edit = new QLineEdit(this);
            edit->setGeometry(264, top, 130, 21);
            return edit;
        };
        Price = field("Ціна (в грн.):", 8);
        Quantity = field("Кількість:", 36);
        Enter = new QPushButton(QStringLiteral("Ввести!"), this);
        Enter->setGeometry(264, 64, 130, 25);
        (new QPushButton(QStringLiteral("Всього"), this))->setGeometry(264, 96, 130, 25);
        Total = new QLabel(this);
        QFont bold = font();
        bold.setBold(true);
        bold.setPixelSize(19);
        Total->setFont(bold);
        Total->setGeometry(8, 200, 386, 41);
        Log = new QTextEdit(this);
        Log->setGeometry(160, 128, 234, 68);
        connect(Enter, &QPushButton::clicked, this, [this] {
            const double price = Price->text().replace(u',', u'.').toDouble();
            const double quantity = Quantity->text().replace(u',', u'.').toDouble();
            Sum += price * quantity;
            Log->moveCursor(QTextCursor::End);
            Log->insertPlainText(QStringLiteral("\nТовар: гумка\nЦіна: ") + QString::number(price, 'f', 2) +
                                 QStringLiteral(" грн.\nКількість: ") + QString::number(quantity));
            Price->clear();
            Quantity->clear();
            Price->setFocus();
        });
    }

    QLineEdit* Price = nullptr;
    QLineEdit* Quantity = nullptr;
    QPushButton* Enter = nullptr;
    QLabel* Total = nullptr;
    QTextEdit* Log = nullptr;
    double Sum = 0;
};

// Two enters, the second counted: the texts typed in, then the click and its paint.
template <class TWindow>
int Entered(TWindow& window, QLineEdit* price, QLineEdit* quantity, QWidget* enter) {
    window.show();
    QApplication::processEvents();
    for (const bool counted : {false, true}) {
        price->setText(QStringLiteral("1234,56"));
        quantity->setText(QStringLiteral("2,5"));
        QApplication::processEvents();
        if (counted) CALLGRIND_START_INSTRUMENTATION;
        QTest::mouseClick(enter, Qt::LeftButton);
        QApplication::processEvents();
        if (counted) CALLGRIND_STOP_INSTRUMENTATION;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "bare") == 0) {
        TBareWindow window;
        return Entered(window, window.Price, window.Quantity, window.Enter);
    }
    const TRegionalSettings settings = {",", "\u202F", "грн.", 3, 8};
    TForm1 form(settings);
    Entered(form, form.LabeledEdit1, form.LabeledEdit2, form.Button1);
    return form.Ledger().EntryIndex == 3 ? 0 : 1;
}
