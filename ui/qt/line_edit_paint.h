// A line edit painted as Qt paints it, less one measurement. Qt 6.4's own paint
// lays the whole text out once more in a layout of its own (the font metrics'
// bounding rectangle) only to centre a line whose ink is taller than the font:
// at 10^6 characters that is 34 MB for a moment at every paint, half the field's
// peak. Here the line is centred on the font's height, as later Qt does and as the
// Windows edit control does, so the baseline stays put whatever is typed; the
// frame, the horizontal scroll, the selection and the caret are Qt's own.
//
//   "12,50" in the program's fields -> the pixels of Qt's own paint
//   10^6 digits                     -> the same pixels, and no second layout
//
// A line edit with side widgets (actions, a clear button) is not for it. Under a
// style sheet, or while a placeholder shows, Qt paints as ever.
#pragma once

#include <QLineEdit>
#include <QStyleOptionFrame>

// In place of QLineEdit::paintEvent; `panel` is the edit's own initStyleOption.
// False, having painted nothing, where Qt's own paint is to be called instead.
bool PaintLineEdit(QLineEdit& edit, const QStyleOptionFrame& panel);
