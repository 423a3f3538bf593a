// The error box's message: it wraps at word boundaries and, where a word is wider
// than the line, anywhere inside it (Qt's own label breaks only between words, so a
// long refused text ran off the screen). Its natural width is the text's advance in
// its current font, up to the limit; it stands in the middle of its height (beside
// the box's icon, whose height it takes at least); the mouse selects in it, as in
// the text of Windows' own box.
//   a 30-px-wide text, limit 500 -> sizeHint 31 wide, one line high
//   the same after its font grows to twice the size -> about 61 wide, one line of the new height
//   beside a 32-px icon, one 15-px line  -> 32 high, the line from y 8 to 23
#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>
#include <map>

class TErrorMessageView : public QWidget {
public:
    TErrorMessageView(const QString& text, int widthLimit, QWidget* parent);

    const QString& Shown() const { return Text; }
    // What the view stands beside (the box's icon): it is never lower, so a short
    // message stands in the middle of the icon's height.
    void StandBeside(int height);
    QString Selected() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int NaturalWidth() const;
    QPointF Origin(int textHeight) const;
    int CursorAt(QPointF point) const;

    QString Text;
    int WidthLimit;
    int BesideHeight = 0;
    // The box's layout asks for the same few widths hundreds of times; each is laid
    // out once for the font (a font change clears them, and the natural width).
    mutable std::map<int, int> Heights;
    mutable int KnownNaturalWidth = -1;
    int Anchor = 0;
    int Position = 0;
};

// The message is the box's label to assistive technology, which screen readers read
// with the alert's caption; an accessibility factory for the view.
QAccessibleInterface* AccessibleErrorMessageView(const QString& className, QObject* object);
