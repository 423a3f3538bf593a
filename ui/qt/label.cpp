/*
 * Keeps a caption in the label's own member, sizes the box from it and paints it directly, handing
 * no text to the QLabel base. The setters store a value and then ask for a repaint, a new size or
 * both; paintEvent reads the stored values afresh each time. Telling assistive technology of a new
 * name and announcing its appearance are separate steps, so SetCaption has to come before
 * AnnounceCaption.
 */
#include "ui/qt/label.h"

#include <QAccessible>
#include <QPainter>

#include "ui/model/readable_colour.h"
#include "ui/qt/caption.h"
#include "ui/qt/colour_conversion.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetCaption(const QString& caption) {
    CaptionText = caption;
    AdjustSize();
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void TLabel::AnnounceCaption() {
    if (!Announces || CaptionText.isEmpty()) return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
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

// The resize also reaches TLabeledEdit, whose event filter on its label then places it beside the
// field again. Without AutoSize the box keeps the size it was given.
void TLabel::AdjustSize() {
    if (AutoSize) resize(CaptionExtent(CaptionText, font()));
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QWidget* form = parentWidget() != nullptr ? parentWidget() : this;
    const QColor background = form->palette().color(QPalette::Window);
    painter.fillRect(rect(), background);
    // The palette's disabled text, as the disabled fields and buttons have it (a
    // high-contrast scheme's own colour). Qt has no high-contrast setting of its own:
    // such a scheme comes as the palette.
    const QColor disabled = palette().color(QPalette::Disabled, QPalette::WindowText);
    const TCaptionColours colours = {ModelColour(background), ModelColour(palette().color(QPalette::WindowText)),
                                     ModelColour(disabled), ModelColour(disabled),
                                     ModelColour(palette().color(QPalette::Active, QPalette::Light))};
    const TCaptionInk ink = CaptionInk(colours, std::nullopt, isEnabled(), false);
    // The highlight copy goes one pixel right and down and is drawn first, so that the ink lies
    // over it.
    if (ink.Engraved) {
        DrawCaption(painter, rect().translated(1, 1), CaptionText, HorizontalAlignment, Wrapping, QtColour(colours.Highlight));
    }
    DrawCaption(painter, rect(), CaptionText, HorizontalAlignment, Wrapping, QtColour(ink.Ink));
}

void TLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) AdjustSize();
    QLabel::changeEvent(event);
}
