#include "box_watcher.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QTextEdit>
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>

#include "ui/qt/form1.h"

TBoxWatcher& TBoxWatcher::Instance() {
    static TBoxWatcher watcher;
    return watcher;
}

namespace {

qsizetype ShownUnits(const QMessageBox& box) {
    qsizetype units = box.windowTitle().size();
    for (const QWidget* widget : box.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) units += label->text().size();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) units += button->text().size();
        if (const auto* text = qobject_cast<const QTextEdit*>(widget)) units += text->document()->characterCount();
        if (widget->objectName() == u"error_text") {
            units += QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))->text(QAccessible::Name).size();
        }
    }
    return units;
}

}  // namespace

void TBoxWatcher::Poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) continue;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        TShownBox shown{box->text(),
                        box->detailedText(),
                        box->textFormat(),
                        box->windowTitle(),
                        box->icon(),
                        box->buttons().size(),
                        ok != nullptr,
                        ok != nullptr ? ok->text() : QString(),
                        box->parentWidget(),
                        box->screen()->availableGeometry().contains(box->frameGeometry()),
                        false,
                        Form != nullptr ? Form->LabeledEdit1->text() : QString(),
                        Form != nullptr ? Form->LabeledEdit2->text() : QString(),
                        QString(),
                        QString(),
                        ShownUnits(*box)};
        QClipboard& clipboard = *QGuiApplication::clipboard();
        clipboard.clear();
        QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        shown.Copied = clipboard.text();
        if (auto* message = box->findChild<QWidget*>(QStringLiteral("error_text"))) {
            clipboard.clear();
            QTest::mousePress(message, Qt::LeftButton, {}, QPoint(0, 1));
            QTest::mouseMove(message, QPoint(message->width() - 1, message->height() - 2));
            QTest::mouseRelease(message, Qt::LeftButton, {}, QPoint(message->width() - 1, message->height() - 2));
            QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
            shown.DragCopied = clipboard.text();
        }
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        shown.ClosedByEnter = !box->isVisible();
        if (!shown.ClosedByEnter) box->reject();
        Boxes.push_back(shown);
        return;
    }
}

std::optional<TShownBox> RunExpectingBox(const std::function<void()>& trigger) {
    TBoxWatcher& watcher = TBoxWatcher::Instance();
    const std::size_t before = watcher.Shown().size();
    watcher.ExpectOne();
    trigger();
    if (watcher.Shown().size() != before + 1) return std::nullopt;
    return watcher.Shown().back();
}
