// The peer for the start-up instruction count: a bare Qt window of the program's
// size with one label, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(402, 249);
    (new QLabel("Bare", &window))->setGeometry(8, 8, 137, 25);
    window.show();
    return QApplication::exec();
}
