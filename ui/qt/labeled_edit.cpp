#include "ui/qt/labeled_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <limits>
#include <utility>

#include "ui/model/density.h"
#include "ui/model/focus_rules.h"
#include "ui/model/form_design.h"
#include "ui/model/text_room.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/action_event.h"
#include "ui/qt/address_space.h"
#include "ui/qt/context_menu_key.h"
#include "ui/qt/line_edit_paint.h"
#include "ui/qt/visible_frame.h"
#include "ui/qt/window_fonts.h"

TLabeledEdit::TLabeledEdit(const QString& labelCaption, const TRegionalSettings& settings, QWidget* parent)
    : QLineEdit(parent), Label(new TLabel(parent)), Settings(settings) {
    setMaxLength(std::numeric_limits<int>::max());
    Label->SetAutoSize(true);
    Label->SetCaption(labelCaption);
    Label->installEventFilter(this);
    Label->setBuddy(this);
    setAccessibleName(labelCaption);
    PlaceLabel();
    InsetTextAsWindows();
}

void TLabeledEdit::PlaceLabel() {
    const TPoint place = FieldLabelPlace({x(), y(), width(), height()}, {Label->width(), Label->height()});
    Label->move(place.Left, place.Top);
}

void TLabeledEdit::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceLabel();
}

bool TLabeledEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label && event->type() == QEvent::Resize) PlaceLabel();
    return QLineEdit::eventFilter(watched, event);
}

void TLabeledEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) Label->setEnabled(isEnabled());
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) InsetTextAsWindows();
}

// The text starts where the Windows edit control starts it at the density: Qt's line
// edit puts it 2 px inside the style's contents rectangle and its text margins.
void TLabeledEdit::InsetTextAsWindows() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).left();
    constexpr int QtTextGap = 2;
    const int margin = std::max(0, EditTextInset(WindowsLineOf(font()).Height) - contents - QtTextGap);
    if (textMargins() != QMargins(margin, 0, margin, 0)) setTextMargins(margin, 0, margin, 0);
}

namespace {

// Qt's focus reasons as the window's rule knows them (a popup is the context menu;
// the tab keys and the program's own moves are the keyboard's and the program's).
TFocusEntry EntryOf(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::MouseFocusReason: return TFocusEntry::Mouse;
    case Qt::ActiveWindowFocusReason: return TFocusEntry::WindowActivation;
    case Qt::PopupFocusReason: return TFocusEntry::ContextMenu;
    case Qt::OtherFocusReason: return TFocusEntry::Program;
    default: return TFocusEntry::Keyboard;
    }
}

}  // namespace

// The selection a field takes on entry and drops on leaving is no news: a screen
// reader told of it said the value and "selected" before the field's name, and
// "selection removed" on every way out. Told only of the focus, it says the name,
// then the value as it is, selected.
void TLabeledEdit::focusInEvent(QFocusEvent* event) {
    const TAccessibilityQuiet quiet;
    QLineEdit::focusInEvent(event);
    if (EntrySelectsAll(EntryOf(event->reason()))) selectAll();
}

void TLabeledEdit::focusOutEvent(QFocusEvent* event) {
    const TAccessibilityQuiet quiet;
    QLineEdit::focusOutEvent(event);
}

// The keypad's decimal key types the decimal mark of the regional settings,
// whatever the keyboard layout puts on it.
void TLabeledEdit::keyPressEvent(QKeyEvent* event) {
    if (OpenContextMenuForKey(*this, *event)) return;
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (keypadDecimal) {
        const QString mark = QString::fromStdString(Settings.DecimalMark);
        if (!EditAsOneStep(mark)) insert(mark);
        return;
    }
    if (event->matches(QKeySequence::Undo)) return UndoEdit();
    if (event->matches(QKeySequence::Redo)) return RedoEdit();
    if (event->matches(QKeySequence::Paste)) return PasteEdit();
    if (hasSelectedText()) {
        if (event->matches(QKeySequence::Cut)) return CutEdit();
        const bool erases = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
        const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        const QString typed = event->text();
        const bool types = !typed.isEmpty() && typed.front().isPrint() && !(event->modifiers() & commands);
        if ((erases && event->modifiers() == Qt::NoModifier && EditAsOneStep(QString())) ||
            (types && EditAsOneStep(typed))) {
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// A middle click pastes the X selection where the caret is, as Qt's own does.
void TLabeledEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        QString selection = clipboard->text(QClipboard::Selection);
        if (selection.size() > LargeEdit) {
            deselect();
            EditAsOneStep(std::move(selection));
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Qt's own menu, whose editing commands take the same way as the keys. Its actions
// are known by their texts, Qt's own translations, before the shortcut.
void TLabeledEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const auto reroute = [&](const char* qtText, void (TLabeledEdit::*edit)(), std::optional<bool> enabled) {
        const QString text = QCoreApplication::translate("QLineEdit", qtText);
        for (QAction* action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) != text) continue;
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, edit);
            if (enabled) action->setEnabled(*enabled);
        }
    };
    reroute("&Undo", &TLabeledEdit::UndoEdit, !isReadOnly() && (isUndoAvailable() || LargeEdits.CanUndo()));
    reroute("&Redo", &TLabeledEdit::RedoEdit, !isReadOnly() && (isRedoAvailable() || LargeEdits.CanRedo()));
    reroute("Cu&t", &TLabeledEdit::CutEdit, std::nullopt);
    reroute("&Paste", &TLabeledEdit::PasteEdit, std::nullopt);
    reroute("Delete", &TLabeledEdit::DeleteEdit, std::nullopt);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TLabeledEdit::SetTextEndingUndo(const QString& text) {
    LargeEdits.End();
    setText(text);
}

bool TLabeledEdit::EditAsOneStep(QString inserted) {
    const int removed = hasSelectedText() ? selectionLength() : 0;
    if (removed + inserted.size() <= LargeEdit) return false;
    const auto units = static_cast<std::size_t>(text().size() - removed + inserted.size());
    // Refused, the edit is handled: the box has said why.
    if (!RunAsEvent(*this, [units] { EnsureRoomForText(units, BytesPerCharacter, AddressSpaceLeft()); })) return true;
    const TFieldState before = State();
    LargeEdits.Edited(before);
    const TFieldState after = Replaced(before, inserted);
    // Gone before Qt lays the new text out: 2 bytes a character less while it does.
    inserted = QString();
    Show(after);
    emit textEdited(text());
    return true;
}

void TLabeledEdit::PasteEdit() {
    if (isReadOnly()) return;
    if (!EditAsOneStep(QGuiApplication::clipboard()->text())) paste();
}

void TLabeledEdit::CutEdit() {
    if (isReadOnly() || !hasSelectedText() || echoMode() != QLineEdit::Normal) return;
    if (selectionLength() <= LargeEdit) return cut();
    QGuiApplication::clipboard()->setText(selectedText());
    EditAsOneStep(QString());
}

void TLabeledEdit::DeleteEdit() {
    if (isReadOnly() || !hasSelectedText()) return;
    if (!EditAsOneStep(QString())) del();
}

// Qt's own record is undone first; the large edit below it after that.
void TLabeledEdit::UndoEdit() {
    if (isUndoAvailable()) return undo();
    if (isReadOnly()) return;
    if (const std::optional<TFieldState> shown = LargeEdits.Undo(State())) {
        Show(*shown);
        emit textEdited(text());
    }
}

// The large edit again, unless the user has edited since it was undone.
void TLabeledEdit::RedoEdit() {
    if (isRedoAvailable()) return redo();
    if (isReadOnly()) return;
    if (const std::optional<TFieldState> shown = LargeEdits.Redo(State(), isUndoAvailable())) {
        Show(*shown);
        emit textEdited(text());
    }
}

TLabeledEdit::TFieldState TLabeledEdit::State() const {
    return {text(), hasSelectedText() ? selectionStart() : cursorPosition(), hasSelectedText() ? selectionLength() : 0,
            cursorPosition()};
}

// setText ends Qt's record, so it holds nothing of the large text.
void TLabeledEdit::Show(const TFieldState& state) {
    setText(state.Text);
    if (state.SelectionLength == 0) {
        setCursorPosition(state.Cursor);
    } else if (state.Cursor == state.SelectionStart) {
        setSelection(state.SelectionStart + state.SelectionLength, -state.SelectionLength);
    } else {
        setSelection(state.SelectionStart, state.SelectionLength);
    }
}

bool TLabeledEdit::event(QEvent* event) { return RunActionEvent(event) || QLineEdit::event(event); }

void TLabeledEdit::paintEvent(QPaintEvent* event) {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    if (!PaintLineEdit(*this, panel)) QLineEdit::paintEvent(event);
    KeepFrameVisible(*this);
    DrawFocusRing(*this, palette().color(QPalette::Base));
}
