/*
 * Matches Shift+F10 with no other modifier and sends the widget a keyboard context-menu event,
 * handled before the function returns.
 */
#include "ui/qt/context_menu_key.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

bool OpenContextMenuForKey(QWidget& widget, const QKeyEvent& key) {
    if (key.key() != Qt::Key_F10 || key.modifiers() != Qt::ShiftModifier) return false;
    QPoint caret = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // A scrolled pane gives its caret in its viewport's coordinates.
    if (const auto* pane = qobject_cast<const QAbstractScrollArea*>(&widget)) caret = pane->viewport()->mapTo(&widget, caret);
    // A caret scrolled out of view would put the menu outside the widget, so the widget's centre
    // stands in.
    const QPoint at = widget.rect().contains(caret) ? caret : widget.rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget.mapToGlobal(at), key.modifiers());
    QCoreApplication::sendEvent(&widget, &menu);
    return true;
}
