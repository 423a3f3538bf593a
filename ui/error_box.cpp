#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "numtext/fp_environment.h"

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty()) return message;
    const auto codePoints = message.toUcs4();
    return codePoints.back() > U'.' ? message + u'.' : message;
}

void ShowErrorBox(const QString& message) {
    ResetFloatingPointEnvironment();
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), ErrorBoxText(message),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Not every window system hands the activation back when the box closes;
    // the owner's activation then puts the focus back by the window's rules.
    if (owner != nullptr) owner->activateWindow();
}
