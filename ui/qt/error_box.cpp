#include "ui/qt/error_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "numtext/fp_environment.h"
#include "ui/model/error_text.h"

namespace {

// The message as the box's text: Qt's own label breaks lines only between words,
// so a long refused text would run off the screen. This one wraps at word
// boundaries and, where a word is wider than the line, anywhere inside it.
class TErrorText : public QWidget {
public:
    TErrorText(const QString& text, int widthLimit, QWidget* parent) : QWidget(parent), Text(text) {
        const QFontMetrics metrics(font());
        NaturalWidth = std::min(widthLimit, metrics.horizontalAdvance(text) + 1);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setAccessibleName(text);
    }

    QSize sizeHint() const override { return {NaturalWidth, heightForWidth(NaturalWidth)}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        QTextLayout layout(Text, font());
        return Lay(layout, width);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QTextLayout layout(Text, font());
        const int height = Lay(layout, width());
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        layout.draw(&painter, QPointF(0, (this->height() - height) / 2));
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

    QString Text;
    int NaturalWidth;
};

// Puts the wrapping text where the box's own label was; the label keeps the text,
// which is what the box copies with Ctrl+C and reports as its text.
void WrapAnywhere(QMessageBox& box, const QString& shown, QWidget* owner) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (label == nullptr || grid == nullptr) return;
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const int widthLimit = screen != nullptr ? std::min(screen->availableGeometry().width() / 2, 500) : 500;
    auto* text = new TErrorText(shown, widthLimit, &box);
    text->setObjectName(QStringLiteral("error_text"));
    delete grid->replaceWidget(label, text);
    label->hide();
}

}  // namespace

void ShowErrorBox(const std::string& message) {
    ResetFloatingPointEnvironment();
    QWidget* owner = QApplication::activeWindow();
    const QString whole = QString::fromStdString(ErrorBoxText(message));
    const QString shown = QString::fromStdU16String(ShownErrorText(whole.toStdU16String()));
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), shown, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    if (shown != whole) box.setDetailedText(whole);
    WrapAnywhere(box, shown, owner);
    box.exec();
    // Not every window system hands the activation back when the box closes;
    // the owner's activation then puts the focus back by the window's rules.
    if (owner != nullptr) owner->activateWindow();
}
