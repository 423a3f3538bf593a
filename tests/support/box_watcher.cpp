/*
 * One poll takes a visible message box through a fixed sequence: its state as opened is noted
 * first, then come the optional font change, the two copies, the details and the closing key. The
 * order matters because later steps alter the box: opening the details adds visible text, and a
 * larger font moves everything. The finished record joins a list shared by the whole process, and
 * RunExpectingBox recognises its box by that list growing by one. This needs Poll to run while the
 * trigger is still busy, as a timer does inside a modal box's event loop.
 */
#include "box_watcher.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextEdit>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "ink_rows.h"
#include "ui/qt/form1.h"

TBoxWatcher& TBoxWatcher::Instance() {
    static TBoxWatcher watcher;
    return watcher;
}

namespace {

// Hidden widgets add nothing, so details still folded away cost nothing here. QPlainTextEdit does
// not derive from QTextEdit, so the third test passes it by. A QTextEdit counts one unit even when
// empty, for its closing paragraph mark.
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

// Where the box has details: "Показати деталі…" pressed, the longest paragraph the
// view holds, and all of it selected and copied.
void ShowTheDetails(QMessageBox& box, TShownBox& shown) {
    auto* details = box.findChild<QPlainTextEdit*>(QStringLiteral("error_details"));
    if (details == nullptr) return;
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole) button->click();
    }
    shown.DetailsShown = details->isVisible();
    // A block's length includes its paragraph separator: "abc" has length 4 and counts as 3.
    for (QTextBlock block = details->document()->begin(); block.isValid(); block = block.next()) {
        shown.LongestDetailsParagraph = std::max(shown.LongestDetailsParagraph, qsizetype{block.length() - 1});
    }
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // Emptied first, so a copy that delivers nothing reads as empty text instead of what an
    // earlier step left there.
    clipboard.clear();
    details->selectAll();
    details->copy();
    shown.DetailsCopied = clipboard.text();
}

TBoxPlacement Placement(QMessageBox& box) {
    // Pending layout and font events have to be handled before the grabs, or the pixels would show
    // the box's previous state.
    QApplication::processEvents();
    TBoxPlacement placement;
    auto* message = box.findChild<QWidget*>(QStringLiteral("error_text"));
    auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (message == nullptr || icon == nullptr) return placement;
    const TInkRows text = InkRows(message->grab().toImage());
    const TInkRows picture = InkRows(icon->grab().toImage());
    // A view or icon without ink has no middle to compare, so the placement keeps its zeros and
    // false.
    if (text.First < 0 || picture.First < 0) return placement;
    const int textTop = message->mapTo(&box, QPoint()).y();
    const int iconTop = icon->mapTo(&box, QPoint()).y();
    placement.TextLines = text.Runs;
    // First + Last is twice the middle row, which keeps the half pixels in whole numbers. Text at
    // top 10 with ink on rows 3 to 20 gives 43, an icon at top 8 with rows 0 to 31 gives 47: the
    // result -4 means the text stands two pixels higher.
    placement.TextMiddleBelowIconMiddle2 =
        (2 * textTop + text.First + text.Last) - (2 * iconTop + picture.First + picture.Last);
    const QString shown = QAccessible::queryAccessibleInterface(message)->text(QAccessible::Name);
    const QFontMetrics metrics(message->font());
    QTextLayout layout(shown, message->font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    // Each line needs its width before the next is created, since the width decides where the next
    // one starts.
    layout.beginLayout();
    while (layout.createLine().isValid()) layout.lineAt(layout.lineCount() - 1).setLineWidth(message->width());
    layout.endLayout();
    placement.ToolkitLines = layout.lineCount();
    // A blank top row shows that the first line is not cut off above; three lines of 17 pixels
    // need a view at least 51 high.
    placement.TextWhole = text.First > 0 && message->height() >= layout.lineCount() * metrics.height();
    placement.ViewWidth = message->width();
    placement.TextAdvance = metrics.horizontalAdvance(shown);
    return placement;
}

}  // namespace

// Handles at most one box a call; another open box waits for the next poll.
void TBoxWatcher::Poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) continue;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        // The values follow the declaration order of TShownBox. The false, zero and empty ones are
        // placeholders that the steps below fill in, while ShownUnits is taken here, before the
        // details open.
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
                        ShownUnits(*box),
                        false,
                        0,
                        QString(),
                        {},
                        std::nullopt};
        shown.Placement = Placement(*box);
        if (ChangeFont) {
            QFont larger = box->font();
            // QFont::pixelSize() is -1 for a font set in points, so the new size comes from the
            // line height: 16 gives 20. The larger font stays on for the remaining steps.
            larger.setPixelSize(QFontMetrics(larger).height() * 5 / 4);
            box->setFont(larger);
            shown.PlacementAfterFontChange = Placement(*box);
        }
        QClipboard& clipboard = *QGuiApplication::clipboard();
        clipboard.clear();
        QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        shown.Copied = clipboard.text();
        if (auto* message = box->findChild<QWidget*>(QStringLiteral("error_text"))) {
            clipboard.clear();
            // The drag runs from just inside the top left corner to just inside the bottom right
            // one, to span every line of the message.
            QTest::mousePress(message, Qt::LeftButton, {}, QPoint(0, 1));
            QTest::mouseMove(message, QPoint(message->width() - 1, message->height() - 2));
            QTest::mouseRelease(message, Qt::LeftButton, {}, QPoint(message->width() - 1, message->height() - 2));
            QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
            shown.DragCopied = clipboard.text();
        }
        ShowTheDetails(*box, shown);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        shown.ClosedByEnter = !box->isVisible();
        // A box that ignored Enter still has to go, or the trigger waiting on it would never
        // return.
        if (!shown.ClosedByEnter) box->reject();
        Boxes.push_back(shown);
        return;
    }
}

// Exactly one new record counts: with 3 before, 4 returns the last one, while 3 (no box) or 5 (two
// boxes) returns nothing. The trigger must not call Restart, which would empty the list being
// counted.
std::optional<TShownBox> RunExpectingBox(const std::function<void()>& trigger) {
    TBoxWatcher& watcher = TBoxWatcher::Instance();
    const std::size_t before = watcher.Shown().size();
    watcher.ExpectOne();
    trigger();
    if (watcher.Shown().size() != before + 1) return std::nullopt;
    return watcher.Shown().back();
}
