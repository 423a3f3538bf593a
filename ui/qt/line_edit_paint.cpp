/*
 * Paints a line edit from Qt's private widget state: the style's panel first, then the text,
 * selection and caret through the edit's own line control. The vertical and horizontal scroll are
 * worked out here and written back to that state, where the next paint takes up the horizontal
 * one. The code therefore depends on Qt's private headers and the members they declare.
 */
#include "ui/qt/line_edit_paint.h"

#include <QtWidgets/private/qlineedit_p.h>

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace {

// Qt's line sits this far inside the contents rectangle (qlineedit.cpp's margins,
// which the library does not export).
constexpr int LineTopGap = 1;
constexpr int LineSideGap = 2;

// Qt's rule for the horizontal scroll, kept from paint to paint: the caret in
// view, and no room wasted right of the text's end.
int ScrollFor(int scroll, int caretX, int textWidth, int lineWidth, Qt::Alignment alignment) {
    // Text that fits is aligned through the scroll, which goes negative to push it right: 50 px of
    // text in a 100 px line gives -49 aligned right, -25 centred and 0 left.
    if (textWidth <= lineWidth) {
        if (alignment & Qt::AlignRight) return textWidth - lineWidth + 1;
        if (alignment & Qt::AlignHCenter) return (textWidth - lineWidth) / 2;
        return 0;
    }
    // With 300 px of text in a 100 px line, a caret at 150 moves scroll 0 to 51, the caret on the
    // last pixel; a caret at 20 then moves it back to 20. A scroll of 250 with the caret at 290
    // drops to 201, closing the gap after the text.
    if (caretX - scroll >= lineWidth) return caretX - lineWidth + 1;
    if (caretX - scroll < 0 && scroll < textWidth) return caretX;
    if (textWidth - scroll < lineWidth) return textWidth - lineWidth + 1;
    return std::max(0, scroll);
}

}  // namespace

bool PaintLineEdit(QLineEdit& edit, const QStyleOptionFrame& panel) {
    auto& d = *static_cast<QLineEditPrivate*>(QWidgetPrivate::get(&edit));
    QWidgetLineControl& control = *d.control;
    // Decided before the painter is opened, since Qt's own paint opens one on the same widget.
    if (edit.style()->inherits("QStyleSheetStyle") || d.shouldShowPlaceholderText()) return false;
    QPainter painter(&edit);
    const QPalette palette = edit.palette();
    QStyle& style = *edit.style();
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, &edit);
    const QRect contents =
        style.subElementRect(QStyle::SE_LineEditContents, &panel, &edit).marginsRemoved(edit.textMargins());
    // Set after the panel is drawn, so that scrolled text stays off the frame and the text
    // margins.
    painter.setClipRect(contents);

    const QFontMetrics metrics = edit.fontMetrics();
    const Qt::Alignment alignment = QStyle::visualAlignment(control.layoutDirection(), edit.alignment());
    if (alignment & Qt::AlignBottom)
        d.vscroll = contents.y() + contents.height() - metrics.height() - LineTopGap;
    else if (alignment & Qt::AlignTop)
        d.vscroll = contents.y() + LineTopGap;
    else
        d.vscroll = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const QRect line(contents.x() + LineSideGap, d.vscroll, contents.width() - 2 * LineSideGap, metrics.height());

    const int textWidth = qRound(control.naturalTextWidth()) + 1;
    d.hscroll = ScrollFor(d.hscroll, qRound(control.cursorToX()), textWidth, line.width(), alignment);
    // The baseline where the font puts it, whatever scripts the text holds.
    const QPoint origin = line.topLeft() - QPoint(d.hscroll, control.ascent() - metrics.ascent());

    painter.setPen(palette.text().color());
    int flags = QWidgetLineControl::DrawText;
    const bool masked = !control.inputMask().isEmpty();
    // Under an input mask the caret shows as a selected cell, so it needs the selection flag and
    // not the caret flag below.
    if (control.hasSelectedText() || (d.cursorVisible && masked && !control.isReadOnly())) {
        flags |= QWidgetLineControl::DrawSelections;
        // Comparing palettes ignores their current colour group, hence the second test.
        if (control.palette() != palette || control.palette().currentColorGroup() != palette.currentColorGroup())
            control.setPalette(palette);
    }
    if (d.cursorVisible && !control.isReadOnly() && !masked) flags |= QWidgetLineControl::DrawCursor;
    control.setCursorWidth(style.pixelMetric(QStyle::PM_TextCursorWidth, &panel));
    control.draw(&painter, origin, contents, flags);
    return true;
}
