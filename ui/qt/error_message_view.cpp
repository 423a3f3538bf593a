/*
 * Measures, paints and selects in a wrapped plain text. Measuring, painting and finding the
 * character under the mouse each build their own text layout but break it through Lay, so painted
 * lines and mouse positions agree. The mouse handlers keep the selection as two offsets into the
 * text, which painting and copying read. Heights are remembered by width until the font or the
 * neighbour's height changes.
 */
#include "ui/qt/error_message_view.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Stacks the lines from y 0 and returns their total height, rounded up: two 15-px lines stand at 0
// and 15 and give 30. The layout can be drawn or searched only after this has made its lines.
int Lay(QTextLayout& layout, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(top));
}

// Gives the view's text as its accessible name; other kinds of text come from the base class.
class TErrorMessageViewAccessible : public QAccessibleWidget {
public:
    explicit TErrorMessageViewAccessible(TErrorMessageView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const TErrorMessageView*>(widget())->Shown();
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

TErrorMessageView::TErrorMessageView(const QString& text, int widthLimit, QWidget* parent)
    : QWidget(parent), Text(text), WidthLimit(widthLimit) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCursor(Qt::IBeamCursor);
}

// Dragging backwards leaves Position below Anchor: a press at 7 dragged to 3 gives four units from
// 3.
QString TErrorMessageView::Selected() const { return Text.mid(std::min(Anchor, Position), std::abs(Position - Anchor)); }

// The text's advance and a pixel for the last glyph's anti-aliased edge.
int TErrorMessageView::NaturalWidth() const {
    // A negative value means not yet measured in this font. An advance of 620 with a limit of 500
    // gives 500, and the text wraps.
    if (KnownNaturalWidth < 0) KnownNaturalWidth = std::min(WidthLimit, fontMetrics().horizontalAdvance(Text) + 1);
    return KnownNaturalWidth;
}

QSize TErrorMessageView::sizeHint() const { return {NaturalWidth(), heightForWidth(NaturalWidth())}; }

int TErrorMessageView::heightForWidth(int width) const {
    // The remembered height already includes BesideHeight, which is why StandBeside has to clear
    // the map.
    if (const auto known = Heights.find(width); known != Heights.end()) return known->second;
    QTextLayout layout(Text, font());
    return Heights[width] = std::max(BesideHeight, Lay(layout, width));
}

void TErrorMessageView::StandBeside(int height) {
    BesideHeight = height;
    Heights.clear();
    updateGeometry();
}

void TErrorMessageView::changeEvent(QEvent* event) {
    // Both the heights and the natural width were measured in the old font; updateGeometry then
    // makes the parent layout ask again.
    if (event->type() == QEvent::FontChange) {
        Heights.clear();
        KnownNaturalWidth = -1;
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void TErrorMessageView::paintEvent(QPaintEvent*) {
    QTextLayout layout(Text, font());
    const QPointF origin = Origin(Lay(layout, width()));
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QList<QTextLayout::FormatRange> selection;
    if (Anchor != Position) {
        QTextLayout::FormatRange range;
        range.start = std::min(Anchor, Position);
        range.length = std::abs(Position - Anchor);
        range.format.setBackground(palette().color(QPalette::Highlight));
        range.format.setForeground(palette().color(QPalette::HighlightedText));
        selection.append(range);
    }
    layout.draw(&painter, origin, selection);
}

void TErrorMessageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Both ends meet at the press, so a click without a drag clears the selection.
    Anchor = Position = CursorAt(event->position());
    update();
}

void TErrorMessageView::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no button of its own, so the held buttons are tested.
    if (!(event->buttons() & Qt::LeftButton)) return;
    Position = CursorAt(event->position());
    update();
}

void TErrorMessageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || Anchor == Position) return;
    // Where the platform has a separate selection clipboard, as X11 does, the finished selection
    // goes there and the ordinary clipboard is left alone.
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(Selected(), QClipboard::Selection);
    }
}

// The text stands in the middle of the view's height.
QPointF TErrorMessageView::Origin(int textHeight) const { return {0, static_cast<qreal>((height() - textHeight) / 2)}; }

int TErrorMessageView::CursorAt(QPointF point) const {
    QTextLayout layout(Text, font());
    point -= Origin(Lay(layout, width()));
    for (int at = 0; at < layout.lineCount(); ++at) {
        const QTextLine line = layout.lineAt(at);
        // A point above the text falls to the first line and one below it to the last, so a drag
        // may leave the text and still select.
        if (point.y() < line.y() + line.height() || at == layout.lineCount() - 1) return line.xToCursor(point.x());
    }
    return 0;
}

// The class has no Q_OBJECT, so its meta-object name is that of QWidget and cannot identify it;
// the dynamic_cast does. Null tells Qt that this factory does not serve the object.
QAccessibleInterface* AccessibleErrorMessageView(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<TErrorMessageView*>(object)) return new TErrorMessageViewAccessible(view);
    return nullptr;
}
