#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "numtext/fp_environment.h"

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty()) return message;
    const auto codePoints = message.toUcs4();
    return codePoints.back() > U'.' ? message + u'.' : message;
}

QString ShownErrorText(const QString& message) {
    constexpr qsizetype MaximumShown = 100, Head = 55, Tail = 44;
    const QString text = ErrorBoxText(message);
    if (text.size() <= MaximumShown) return text;
    // Never cut a character written as a surrogate pair in two.
    const qsizetype head = text[Head - 1].isHighSurrogate() ? Head - 1 : Head;
    const qsizetype tail = text[text.size() - Tail].isLowSurrogate() ? Tail - 1 : Tail;
    return text.left(head) + u'…' + text.right(tail);
}

void ShowErrorBox(const QString& message) {
    ResetFloatingPointEnvironment();
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), ShownErrorText(message),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Not every window system hands the activation back when the box closes;
    // the owner's activation then puts the focus back by the window's rules.
    if (owner != nullptr) owner->activateWindow();
}
