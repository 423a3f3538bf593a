#include "ui/qt/error_box.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "numtext/fp_environment.h"
#include "ui/model/error_box_copy.h"
#include "ui/model/error_text.h"
#include "ui/qt/error_details.h"

namespace {

// The message as the box's text: Qt's own label breaks lines only between words,
// so a long refused text would run off the screen. This one wraps at word
// boundaries and, where a word is wider than the line, anywhere inside it. The
// mouse selects in it, as in the text of Windows' own box.
class TErrorText : public QWidget {
public:
    TErrorText(const QString& text, int widthLimit, QWidget* parent) : QWidget(parent), Text(text) {
        const QFontMetrics metrics(font());
        NaturalWidth = std::min(widthLimit, metrics.horizontalAdvance(text) + 1);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setCursor(Qt::IBeamCursor);
    }

    const QString& Shown() const { return Text; }
    QString Selected() const {
        return Text.mid(std::min(Anchor, Position), std::abs(Position - Anchor));
    }

    QSize sizeHint() const override { return {NaturalWidth, heightForWidth(NaturalWidth)}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    // The box's layout asks for the same few widths hundreds of times; the text never
    // changes, so each width is laid out once.
    int heightForWidth(int width) const override {
        if (const auto known = Heights.find(width); known != Heights.end()) return known->second;
        QTextLayout layout(Text, font());
        return Heights[width] = Lay(layout, width);
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange) Heights.clear();
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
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

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        Anchor = Position = CursorAt(event->position());
        update();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton)) return;
        Position = CursorAt(event->position());
        update();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || Anchor == Position) return;
        if (QGuiApplication::clipboard()->supportsSelection()) {
            QGuiApplication::clipboard()->setText(Selected(), QClipboard::Selection);
        }
    }

private:
    static int Lay(QTextLayout& layout, int width) {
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

    // The text stands in the middle of the box's height.
    QPointF Origin(int textHeight) const { return {0, static_cast<qreal>((height() - textHeight) / 2)}; }

    int CursorAt(QPointF point) const {
        QTextLayout layout(Text, font());
        point -= Origin(Lay(layout, width()));
        for (int at = 0; at < layout.lineCount(); ++at) {
            const QTextLine line = layout.lineAt(at);
            if (point.y() < line.y() + line.height() || at == layout.lineCount() - 1) {
                return line.xToCursor(point.x());
            }
        }
        return 0;
    }

    QString Text;
    mutable std::map<int, int> Heights;
    int NaturalWidth;
    int Anchor = 0;
    int Position = 0;
};

// The message is the box's label to assistive technology, which screen readers
// read with the alert's caption.
class TErrorTextAccessible : public QAccessibleWidget {
public:
    explicit TErrorTextAccessible(TErrorText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const TErrorText*>(widget())->Shown();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AccessibleErrorText(const QString&, QObject* object) {
    if (auto* text = dynamic_cast<TErrorText*>(object)) return new TErrorTextAccessible(text);
    return nullptr;
}

// The standard box, whose Ctrl+C copies what Windows' own box copies, or the
// text selected in the message.
class TErrorBox : public QMessageBox {
public:
    TErrorBox(QString whole, const QString& shown, QWidget* owner)
        : QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), shown, QMessageBox::Ok, owner),
          Whole(std::move(whole)) {
        setTextFormat(Qt::PlainText);
        if (shown != Whole) {
            // Qt's details button and place, with no text of its own: the view that takes
            // the place shares the box's one copy of the whole text, and lays it out
            // when the user opens it.
            setDetailedText(QStringLiteral(" "));
            ShowDetailsInParagraphs(Whole);
        }
        WrapAnywhere(shown, owner);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        QString selected = Text != nullptr ? Text->Selected() : QString();
        if (selected.isEmpty() && Details != nullptr && Details->isVisible()) selected = Details->SelectedWhole();
        if (!selected.isEmpty()) {
            QGuiApplication::clipboard()->setText(selected);
            return;
        }
        const QString ok = button(QMessageBox::Ok)->text().remove(u'&');
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(
            ErrorBoxCopy(windowTitle().toStdU16String(), Whole.toStdU16String(), ok.toStdU16String())));
    }

private:
    // Puts the wrapping text where the box's own label was; the label keeps the text,
    // which is what the box reports as its text.
    void WrapAnywhere(const QString& shown, QWidget* owner) {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (label == nullptr || grid == nullptr) return;
        const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
        const int widthLimit = screen != nullptr ? std::min(screen->availableGeometry().width() / 2, 500) : 500;
        Text = new TErrorText(shown, widthLimit, this);
        Text->setObjectName(QStringLiteral("error_text"));
        delete grid->replaceWidget(label, Text);
        label->hide();
    }

    // Qt's own details view lays out the whole text as one paragraph (86 s for 10^6
    // characters) and holds a copy of it; it stays hidden, and this one takes its place.
    void ShowDetailsInParagraphs(const QString& whole) {
        auto* own = findChild<QTextEdit*>();
        QLayout* place = own != nullptr && own->parentWidget() != nullptr ? own->parentWidget()->layout() : nullptr;
        if (place == nullptr) return;
        Details = new TErrorDetails(whole, own->parentWidget());
        Details->setObjectName(QStringLiteral("error_details"));
        Details->setFixedHeight(own->maximumHeight());
        delete place->replaceWidget(own, Details);
        own->hide();
    }

    QString Whole;
    TErrorText* Text = nullptr;
    TErrorDetails* Details = nullptr;
};

}  // namespace

void ShowErrorBox(const std::string& message) {
    ResetFloatingPointEnvironment();
    QWidget* owner = QApplication::activeWindow();
    TErrorBoxWords words = ErrorBoxWords(message);
    static const bool accessible = [] {
        QAccessible::installFactory(AccessibleErrorText);
        return true;
    }();
    (void)accessible;
    QString whole = QString::fromStdU16String(words.Whole);
    std::u16string().swap(words.Whole);  // the box keeps the one copy
    TErrorBox box(std::move(whole), QString::fromStdU16String(words.Shown), owner);
    box.exec();
    // Not every window system hands the activation back when the box closes;
    // the owner's activation then puts the focus back by the window's rules.
    if (owner != nullptr) owner->activateWindow();
}
