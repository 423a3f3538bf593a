// What assistive technology reads of an entry field: Qt's line edit's text, caret and
// selection, with one change. Qt 6.4's line edit gives every offset an attribute run
// of no length (start = end = offset), and Orca, which splits a line into runs by
// their language, then says none of a focused field's value ("Кількість: текст.
// виділений.") or all but its last character ("ab" for "abc"). Here a field's text
// is one run without attributes.
//   attributes(1) in "abc" -> "" from 0 to 3
#pragma once

#include <QAccessibleInterface>

class QLineEdit;

QAccessibleInterface* NewFieldAccessible(QLineEdit* field);
