#include "ui/qt/memo.h"

#include <QMimeData>
#include <QTextBlock>
#include <algorithm>
#include <optional>

#include "ui/model/density.h"
#include "ui/model/log_insertion.h"
#include "ui/model/text_room.h"
#include "ui/model/unbreakable_run.h"
#include "ui/qt/action_event.h"
#include "ui/qt/address_space.h"
#include "ui/qt/context_menu_key.h"
#include "ui/qt/utf16_view.h"
#include "ui/qt/visible_frame.h"
#include "ui/qt/window_fonts.h"

TMemo::TMemo(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    KeepLinesOneCellApart();
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    InsetTextAsWindows();
    // Told of every edit, the user's and the program's, undo and redo included, after
    // the text changed and before Qt lays it out again.
    connect(document(), &QTextDocument::contentsChange, this, &TMemo::FollowUnbreakableRuns);
}

QString TMemo::TextAround(int position, int length) const {
    const int reach = static_cast<int>(LongestWordWrappedRun);
    QTextCursor around(document());
    around.setPosition(std::max(0, position - reach));
    around.setPosition(std::min(document()->characterCount() - 1, position + length + reach), QTextCursor::KeepAnchor);
    return around.selectedText();
}

void TMemo::FollowUnbreakableRuns(int position, int removed, int added) {
    const bool anywhere = wordWrapMode() == QTextOption::WrapAnywhere;
    // Wrapping anywhere, an edit that removed nothing leaves the long run in place.
    bool holds = anywhere && removed == 0;
    if (!holds && added > 0) holds = HoldsAnUnbreakableRun(Utf16View(TextAround(position, added)));
    if (!holds && anywhere) holds = HoldsAnUnbreakableRun(Utf16View(document()->toPlainText()));
    if (holds != anywhere) {
        setWordWrapMode(holds ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
}

void TMemo::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) KeepLinesOneCellApart();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) InsetTextAsWindows();
}

// The text starts where the Windows edit control starts it at the density, left and
// right: Qt puts it the document's margin inside the frame. The margins beside the
// viewport are filled in the pane's own colour.
void TMemo::InsetTextAsWindows() {
    const int margin = std::max(0, EditTextInset(WindowsLineOf(font()).Height) - frameWidth() -
                                       static_cast<int>(document()->documentMargin()));
    if (viewportMargins() != QMargins(margin, 0, margin, 0)) setViewportMargins(margin, 0, margin, 0);
}

// Lines one cell M apart, as Windows spaces them: Qt's own line height is shorter
// above 96 dpi (17 px at 144 dpi, where M is 21). Each new line takes the format of
// the line it is made from, so all lines have it. (A line with a character taller
// than the cell, from another face, grows.)
void TMemo::KeepLinesOneCellApart() {
    QTextBlockFormat pitch;
    pitch.setLineHeight(WindowsLineOf(font()).Height, QTextBlockFormat::MinimumHeight);
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(pitch);
    document()->setUndoRedoEnabled(undo);
}

// The program's lines are no edit of the user's: undo must never take them back,
// so the insertion bypasses the undo stack (and ends what could be undone before it).
// The pane's paragraphs are its lines; an empty last one is the start of a line.
void TMemo::AppendLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const QString lastLine = cursor.block().text();
    const std::optional<char16_t> lastUnit =
        lastLine.isEmpty() ? std::nullopt : std::optional<char16_t>(lastLine.back().unicode());
    cursor.insertText(QString::fromStdString(LogInsertion(lines, LogEndAfter(lastUnit), "\n")));
    document()->setUndoRedoEnabled(true);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    if (!OpenContextMenuForKey(*this, *event)) QTextEdit::keyPressEvent(event);
}

// The text, then the focus ring's inner pixel along the viewport's edge, where the
// frame (1 px) leaves it no room on the pane itself.
void TMemo::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    if (frameWidth() < 2) DrawFocusRingInside(*viewport(), hasFocus(), palette().color(QPalette::Base));
}

void TMemo::insertFromMimeData(const QMimeData* source) {
    constexpr std::size_t BytesPerCharacter = 48, Checked = 10'000;
    const auto inserted = static_cast<std::size_t>(source != nullptr ? source->text().size() : 0);
    if (inserted > Checked) {
        const std::size_t units = static_cast<std::size_t>(document()->characterCount()) + inserted;
        if (!RunAsEvent(*this, [units] { EnsureRoomForText(units, BytesPerCharacter, AddressSpaceLeft()); })) return;
    }
    QTextEdit::insertFromMimeData(source);
}

// The frame is painted by the pane itself (its viewport paints the text).
bool TMemo::event(QEvent* event) {
    if (RunActionEvent(event)) return true;
    const bool handled = QTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        KeepFrameVisible(*this);
        DrawFocusRing(*this, palette().color(QPalette::Base));
    }
    // The focus ring's outer pixel is the pane's 1-px frame, its inner one the
    // viewport's edge: both show the focus coming and going.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        update();
        viewport()->update();
    }
    return handled;
}
