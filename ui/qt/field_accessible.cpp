/*
 * Presents a line edit to assistive technology as a widget, a text and an editable text, all
 * through one object. Clients reach the two text interfaces through interface_cast, and each
 * answer is read from the live field, so nothing here can go stale. Offsets count the units of the
 * field's QString, and the end of a range is exclusive. Calls that change the text do nothing on a
 * read-only field, while the caret and selection can still be moved.
 */
#include "ui/qt/field_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

class TFieldAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit TFieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The casts matter: each base interface has its own address inside the object, and the caller
    // turns the void pointer straight back into the interface it asked for.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Field().isReadOnly();
        state.readOnly = Field().isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Field().text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        // Only the value can be set; other kinds are ignored. QLineEdit::setText works on
        // read-only fields too, so the check has to be here.
        if (kind == QAccessible::Value && !Field().isReadOnly()) Field().setText(text);
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, index 0; any other index, or no selection, gives
        // 0 to 0. With "def" selected in "abcdef" the result is 3 to 6.
        if (selectionIndex != 0 || !Field().hasSelectedText()) return;
        *startOffset = Field().selectionStart();
        *endOffset = *startOffset + static_cast<int>(Field().selectedText().size());
    }
    int selectionCount() const override { return Field().hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Field().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // QLineEdit wants a length, not an end: 2 to 5 becomes start 2, length 3.
        if (selectionIndex == 0) Field().setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Field().cursorPosition(); }
    void setCursorPosition(int position) override { Field().setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // Without this, offsets 4 and 3 would pass mid() a length of -1, which means everything up
        // to the end.
        if (startOffset > endOffset) return QString();
        return Field().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Field().text().size()); }
    // Where the character is drawn: the caret's place, moved by the advance between it
    // and the character (the caret's place carries Qt's horizontal scroll).
    QRect characterRect(int offset) const override {
        // The displayed text is measured, as a password field draws other characters than it
        // holds.
        const QString shown = Field().displayText();
        if (offset < 0 || offset >= shown.size()) return QRect();
        const QFontMetrics metrics(Field().font());
        const QRect caret = Field().inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // With 8-px characters and the caret at offset 3 drawn at x 30, the character at offset 1
        // is at 30 + 8 - 24 = 14.
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(Field().cursorPosition()));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
        return QRect(Field().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Field().mapFromGlobal(point);
        // The point comes in screen coordinates; outside the field the answer is -1, not the
        // nearest character.
        return Field().rect().contains(local) ? Field().cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The field keeps its caret in view, so the order decides what shows: the start goes last
        // and wins when the range is too wide. The user's caret really moves there.
        Field().setCursorPosition(endIndex);
        Field().setCursorPosition(startIndex);
    }
    // One run of no attributes over the whole text.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        // An offset equal to the count is valid, being the caret after the last character: in
        // "abc", 3 gives 0 to 3, but 4 gives -1 to -1.
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override {
        // Returning first leaves a read-only field's selection as it was, too.
        if (Field().isReadOnly()) return;
        Field().setSelection(startOffset, endOffset - startOffset);
        Field().del();
    }
    void insertText(int offset, const QString& text) override {
        if (Field().isReadOnly()) return;
        // Moving the caret drops any selection, which insert() would otherwise replace.
        Field().setCursorPosition(offset);
        Field().insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Field().isReadOnly()) return;
        // insert() writes over the selection: replacing 1 to 3 of "abcd" with "X" gives "aXd".
        Field().setSelection(startOffset, endOffset - startOffset);
        Field().insert(text);
    }

private:
    // The cast holds because the constructor accepts only a QLineEdit; the reference is good only
    // while that field lives.
    QLineEdit& Field() const { return *static_cast<QLineEdit*>(widget()); }
};

}  // namespace

QAccessibleInterface* NewFieldAccessible(QLineEdit* field) { return new TFieldAccessible(field); }
