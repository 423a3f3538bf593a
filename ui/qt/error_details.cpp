/*
 * Shows a long text as short paragraphs while still answering in terms of the original. Filling
 * the document records in PieceStarts where each paragraph begins in Whole; a selection is mapped
 * back through that table and cut from Whole itself, so the line breaks added between paragraphs
 * stay out of a copy.
 */
#include "ui/qt/error_details.h"

#include <QMimeData>
#include <QTextBlock>

#include "ui/model/details_pieces.h"
#include "ui/qt/utf16_view.h"

TErrorDetails::TErrorDetails(const QString& whole, QWidget* parent) : QPlainTextEdit(parent), Whole(whole) {
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TErrorDetails::Fill() {
    // PieceStarts doubles as the mark that the view is filled.
    if (!PieceStarts.empty()) return;
    QString paragraphs;
    paragraphs.reserve(Whole.size() + Whole.size() / static_cast<qsizetype>(DetailsParagraphUnits) + 1);
    for (const TTextPiece& piece : DetailsPieces(Utf16View(Whole))) {
        if (!PieceStarts.empty()) paragraphs += u'\n';
        PieceStarts.push_back(static_cast<qsizetype>(piece.Start));
        paragraphs.append(Whole.constData() + piece.Start, static_cast<qsizetype>(piece.Length));
    }
    // Even an empty document has block 0, for which WholeIndex needs an entry.
    if (PieceStarts.empty()) PieceStarts.push_back(0);
    setPlainText(paragraphs);
}

void TErrorDetails::showEvent(QShowEvent* event) {
    Fill();
    QPlainTextEdit::showEvent(event);
}

// With starts 0 and 1000, the second block begins at document position 1001, so position 1003
// gives 1000 + 2 = 1002.
qsizetype TErrorDetails::WholeIndex(int documentPosition) const {
    const QTextBlock block = document()->findBlock(documentPosition);
    return PieceStarts[static_cast<std::size_t>(block.blockNumber())] + (documentPosition - block.position());
}

QString TErrorDetails::SelectedWhole() const {
    if (PieceStarts.empty()) return {};  // not shown yet: nothing can be selected
    const QTextCursor selection = textCursor();
    const qsizetype from = WholeIndex(selection.selectionStart());
    return Whole.mid(from, WholeIndex(selection.selectionEnd()) - from);
}

QMimeData* TErrorDetails::createMimeDataFromSelection() const {
    const_cast<TErrorDetails*>(this)->Fill();
    auto* copied = new QMimeData;
    copied->setText(SelectedWhole());
    return copied;
}
