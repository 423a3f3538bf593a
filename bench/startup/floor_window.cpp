// The floor for start-up figures: a bare window with the same eight kinds of
// controls and the same JPEG picture, and nothing of the program's own.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Floor");
    window.resize(402, 249);

    auto* picture = new QLabel(&window);
    picture->setGeometry(8, 8, 105, 105);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(":/laptop.jpg"));
    (new QLabel("Heading", &window))->setGeometry(128, 8, 137, 25);
    (new QLabel("Price", &window))->setGeometry(117, 49, 67, 13);
    (new QLineEdit(&window))->setGeometry(187, 45, 81, 21);
    (new QLabel("Quantity", &window))->setGeometry(131, 76, 50, 13);
    (new QLineEdit(&window))->setGeometry(184, 72, 81, 21);
    (new QPushButton("Enter", &window))->setGeometry(119, 99, 146, 25);
    (new QPushButton("Total", &window))->setGeometry(8, 130, 257, 25);
    (new QLabel(&window))->setGeometry(8, 168, 257, 65);
    (new QPlainTextEdit(&window))->setGeometry(280, 4, 113, 229);

    window.show();
    return QApplication::exec();
}
