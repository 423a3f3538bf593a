// Keys and clicks sent to a window as the user's would arrive.
#pragma once

#include <QWidget>
#include <Qt>

void SendKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// One key press per character of the text (ASCII).
void TypeText(QWidget& window, const char* text);

// A left click in the middle of the control.
void ClickControl(QWidget& window, const QWidget& control);
