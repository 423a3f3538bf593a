#include "ui/qt/controls.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <limits>

#include "ui/qt/caption.h"
#include "ui/model/focus_rules.h"
#include "ui/model/form_design.h"
#include "ui/model/readable_colour.h"

QColor QtColour(TColour colour) { return {colour.Red, colour.Green, colour.Blue}; }

TColour ModelColour(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetCaption(const QString& caption) {
    CaptionText = caption;
    AdjustSize();
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    if (Announces && !caption.isEmpty()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void TLabel::SetAlignment(Qt::Alignment alignment) {
    HorizontalAlignment = alignment;
    update();
}

void TLabel::SetWordWrap(bool wordWrap) {
    Wrapping = wordWrap;
    update();
}

void TLabel::SetAutoSize(bool autoSize) {
    AutoSize = autoSize;
    AdjustSize();
}

void TLabel::AdjustSize() {
    if (AutoSize) resize(CaptionExtent(CaptionText, fontMetrics()));
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QWidget* form = parentWidget() != nullptr ? parentWidget() : this;
    const QColor background = form->palette().color(QPalette::Window);
    painter.fillRect(rect(), background);
    if (isEnabled()) {
        DrawCaption(painter, rect(), CaptionText, HorizontalAlignment, Wrapping, palette().color(QPalette::WindowText));
        return;
    }
    const QColor ink = QtColour(ReadableColour(ModelColour(palette().color(QPalette::Active, QPalette::Dark)),
                                               ModelColour(background), DrawnDisabledTextContrast));
    DrawCaption(painter, rect().translated(1, 1), CaptionText, HorizontalAlignment, Wrapping,
                palette().color(QPalette::Active, QPalette::Light));
    DrawCaption(painter, rect(), CaptionText, HorizontalAlignment, Wrapping, ink);
}

void TLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) AdjustSize();
    QLabel::changeEvent(event);
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture) {
    Image = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), Image);
}

TLabeledEdit::TLabeledEdit(const QString& labelCaption, const TRegionalSettings& settings, QWidget* parent)
    : QLineEdit(parent), Label(new TLabel(parent)), Settings(settings) {
    setMaxLength(std::numeric_limits<int>::max());
    Label->SetAutoSize(true);
    Label->SetCaption(labelCaption);
    Label->installEventFilter(this);
    Label->setBuddy(this);
    setAccessibleName(labelCaption);
    PlaceLabel();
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
}

// Entering the field by keyboard or by the program selects its text, so
// typing replaces it; a mouse click places the caret instead. Coming back to
// the window keeps the selection the field had.
void TLabeledEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        selectAll();
    }
}

// The keypad's decimal key types the decimal mark of the regional settings,
// whatever the keyboard layout puts on it.
void TLabeledEdit::keyPressEvent(QKeyEvent* event) {
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (keypadDecimal && !isReadOnly()) {
        insert(QString::fromStdString(Settings.DecimalMark));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
}

namespace {

TFocusKey FocusKey(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return TFocusKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TFocusKey::Enter;
    case Qt::Key_Left: return TFocusKey::Left;
    case Qt::Key_Right: return TFocusKey::Right;
    case Qt::Key_Up: return TFocusKey::Up;
    case Qt::Key_Down: return TFocusKey::Down;
    default: return TFocusKey::Other;
    }
}

bool IsArrow(TFocusKey key) {
    return key == TFocusKey::Left || key == TFocusKey::Right || key == TFocusKey::Up || key == TFocusKey::Down;
}

}  // namespace

// Enter and the arrows by the window's rules. Qt's buttons would move on modified
// arrows too; here a modified arrow does nothing.
void TButton::keyPressEvent(QKeyEvent* event) {
    const TFocusKey key = FocusKey(event->key());
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const TKeyModifiers held = {(modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0,
                                (modifiers & Qt::AltModifier) != 0};
    switch (FocusKeyEffect(key, held, true)) {
    case TKeyEffect::PressButton: click(); return;
    case TKeyEffect::NextControl: focusNextPrevChild(true); return;
    case TKeyEffect::PreviousControl: focusNextPrevChild(false); return;
    case TKeyEffect::None:
        if (IsArrow(key)) return;
        break;
    }
    QPushButton::keyPressEvent(event);
}

TMemo::TMemo(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    KeepLinesOneCellApart();
}

void TMemo::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) KeepLinesOneCellApart();
}

// Each new line takes the format of the line it is made from, so all lines have it.
// (A line with a character taller than the cell, from another face, grows.)
void TMemo::KeepLinesOneCellApart() {
    QTextBlockFormat pitch;
    pitch.setLineHeight(QFontMetrics(font()).height(), QTextBlockFormat::MinimumHeight);
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(pitch);
    document()->setUndoRedoEnabled(undo);
}

// The program's lines are no edit of the user's: undo must never take them back,
// so the insertion bypasses the undo stack (and ends what could be undone before it).
// Line by line, each would follow a line break, or be followed by one after text that
// ends with a line break: the lines joined, with the break at the one end or the other.
void TMemo::AppendLines(const QStringList& lines) {
    if (lines.isEmpty()) return;
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const QString lastLine = cursor.block().text();
    const QString joined = lines.join(u'\n');
    if (lastLine.isEmpty() || lastLine.endsWith(QChar::LineSeparator)) {
        cursor.insertText(joined + u'\n');
    } else {
        cursor.insertText(u'\n' + joined);
    }
    document()->setUndoRedoEnabled(true);
    setTextCursor(cursor);
    ensureCursorVisible();
}
