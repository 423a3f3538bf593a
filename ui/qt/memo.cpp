#include "ui/qt/memo.h"

#include <QTextBlock>
#include <optional>

#include "ui/model/log_insertion.h"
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
}

void TMemo::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) KeepLinesOneCellApart();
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

// The frame is painted by the pane itself (its viewport paints the text).
bool TMemo::event(QEvent* event) {
    const bool handled = QTextEdit::event(event);
    if (event->type() == QEvent::Paint) KeepFrameVisible(*this);
    return handled;
}
