/*
 * Translates Qt key codes into the window model's focus keys and lets FocusKeyEffect choose
 * between pressing the button, moving the focus and doing nothing. Painting leaves the button to
 * Qt first and then adds the frame and focus ring.
 */
#include "ui/qt/button.h"

#include <QKeyEvent>
#include <array>

#include "ui/model/focus_rules.h"
#include "ui/qt/visible_frame.h"

namespace {

// Shift+Tab arrives as Key_Backtab and maps to plain Tab, so only the held modifiers still tell
// its direction.
constexpr std::array<TFocusKeyCode, 8> QtFocusKeys = {{
    {Qt::Key_Tab, TFocusKey::Tab},
    {Qt::Key_Backtab, TFocusKey::Tab},
    {Qt::Key_Return, TFocusKey::Enter},
    {Qt::Key_Enter, TFocusKey::Enter},
    {Qt::Key_Left, TFocusKey::Left},
    {Qt::Key_Right, TFocusKey::Right},
    {Qt::Key_Up, TFocusKey::Up},
    {Qt::Key_Down, TFocusKey::Down},
}};

}  // namespace

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Qt makes buttons in a dialog auto-default, which would let Enter pressed in another control
    // click them.
    setAutoDefault(false);
    setDefault(false);
}

// Enter and the arrows by the window's rules. Qt's buttons would move on modified
// arrows too; here a modified arrow does nothing.
void TButton::keyPressEvent(QKeyEvent* event) {
    const TFocusKey key = FocusKeyOf(event->key(), QtFocusKeys);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const TKeyModifiers held = {(modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0,
                                (modifiers & Qt::AltModifier) != 0};
    switch (FocusKeyEffect(key, held, true)) {
    case TKeyEffect::PressButton: click(); return;
    case TKeyEffect::NextControl: focusNextPrevChild(true); return;
    case TKeyEffect::PreviousControl: focusNextPrevChild(false); return;
    case TKeyEffect::None:
        // Swallowed here, since the base class would move the focus; other keys, such as Space, go
        // on to Qt's handling.
        if (key == TFocusKey::Left || key == TFocusKey::Right || key == TFocusKey::Up || key == TFocusKey::Down) return;
        break;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    KeepFrameVisible(*this);
    DrawFocusRing(*this, palette().color(QPalette::Button));
}
