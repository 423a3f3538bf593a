/*
 * Sends input to the window's native handle, so Qt picks the receiving widget; the handle must
 * already exist.
 */
#include "keys.h"

#include <QTest>

void SendKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void TypeText(QWidget& window, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(window.windowHandle(), *c);
}

void ClickControl(QWidget& window, const QWidget& control) {
    // Mapped to window coordinates, since the window receives the click.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control.mapTo(&window, control.rect().center()));
}
