#include "ui/qt/labeled_edit.h"

#include <QKeyEvent>
#include <limits>

#include "ui/model/form_design.h"
#include "ui/qt/visible_frame.h"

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

// Entering the field by keyboard or by the program selects its text, so typing
// replaces it; a mouse click places the caret instead. Coming back to the window
// (or from a popup such as the context menu) keeps the selection the field had.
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

void TLabeledEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    KeepFrameVisible(*this);
}
