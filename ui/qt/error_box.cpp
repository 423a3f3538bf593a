#include "ui/qt/error_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>
#include <string>
#include <utility>

#include "numtext/fp_environment.h"
#include "ui/model/error_box_copy.h"
#include "ui/model/error_text.h"
#include "ui/qt/error_details.h"
#include "ui/qt/error_message_view.h"

namespace {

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
        Text = new TErrorMessageView(shown, widthLimit, this);
        Text->setObjectName(QStringLiteral("error_text"));
        if (const auto* icon = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
            Text->StandBeside(icon->sizeHint().height());
        }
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
    TErrorMessageView* Text = nullptr;
    TErrorDetails* Details = nullptr;
};

}  // namespace

void ShowErrorBox(std::string message) {
    ResetFloatingPointEnvironment();
    QWidget* owner = QApplication::activeWindow();
    static const bool accessible = [] {
        QAccessible::installFactory(AccessibleErrorMessageView);
        return true;
    }();
    (void)accessible;
    // The box keeps the one copy of the whole text, decoded straight into it.
    QString whole(static_cast<qsizetype>(ErrorBoxRoom(message)), Qt::Uninitialized);
    whole.truncate(static_cast<qsizetype>(WriteErrorBoxText(message, reinterpret_cast<char16_t*>(whole.data()))));
    const QString shown = QString::fromStdU16String(
        ShownErrorText(std::u16string_view(QStringView(whole).utf16(), static_cast<std::size_t>(whole.size()))));
    std::string().swap(message);
    TErrorBox box(std::move(whole), shown, owner);
    box.exec();
    // Not every window system hands the activation back when the box closes;
    // the owner's activation then puts the focus back by the window's rules.
    if (owner != nullptr) owner->activateWindow();
}
