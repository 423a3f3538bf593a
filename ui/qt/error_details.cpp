#include "ui/qt/error_details.h"

#include <QMimeData>
#include <QTextBlock>

#include "ui/model/details_pieces.h"

TErrorDetails::TErrorDetails(const QString& whole, QWidget* parent) : QPlainTextEdit(parent), Whole(whole) {
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QString paragraphs;
    paragraphs.reserve(whole.size() + whole.size() / static_cast<qsizetype>(DetailsParagraphUnits) + 1);
    for (const TTextPiece& piece : DetailsPieces(whole.toStdU16String())) {
        if (!PieceStarts.empty()) paragraphs += u'\n';
        PieceStarts.push_back(static_cast<qsizetype>(piece.Start));
        paragraphs += whole.mid(static_cast<qsizetype>(piece.Start), static_cast<qsizetype>(piece.Length));
    }
    setPlainText(paragraphs);
}

qsizetype TErrorDetails::WholeIndex(int documentPosition) const {
    const QTextBlock block = document()->findBlock(documentPosition);
    return PieceStarts[static_cast<std::size_t>(block.blockNumber())] + (documentPosition - block.position());
}

QString TErrorDetails::SelectedWhole() const {
    const QTextCursor selection = textCursor();
    const qsizetype from = WholeIndex(selection.selectionStart());
    return Whole.mid(from, WholeIndex(selection.selectionEnd()) - from);
}

QMimeData* TErrorDetails::createMimeDataFromSelection() const {
    auto* copied = new QMimeData;
    copied->setText(SelectedWhole());
    return copied;
}
