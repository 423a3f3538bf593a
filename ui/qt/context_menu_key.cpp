#include "ui/qt/context_menu_key.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

bool OpenContextMenuForKey(QWidget& widget, const QKeyEvent& key) {
    if (key.key() != Qt::Key_F10 || key.modifiers() != Qt::ShiftModifier) return false;
    const QPoint caret = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    const QPoint at = widget.rect().contains(caret) ? caret : widget.rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget.mapToGlobal(at), key.modifiers());
    QCoreApplication::sendEvent(&widget, &menu);
    return true;
}
