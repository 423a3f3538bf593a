// Shift+F10 opens a text control's context menu, as the Menu key does: a keyboard
// without a Menu key reaches it too (Windows' edit controls and GTK's take it).
// The menu opens at the caret, where Qt puts the Menu key's.
//   Shift+F10 in the price field -> its context menu at the caret; F10 alone -> nothing
#pragma once

class QKeyEvent;
class QWidget;

// Opens the widget's context menu and says so when the key is Shift+F10.
bool OpenContextMenuForKey(QWidget& widget, const QKeyEvent& key);
