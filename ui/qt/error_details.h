// The whole text of a shortened message, as the error box's details: read-only,
// wrapped to the view's width, held as the window model's details paragraphs
// (DetailsPieces) so that Qt lays out no paragraph longer than 1,000 units and a
// text of 10^6 units shows as quickly as one of 10^4; copying a selection gives
// back exactly that part of the whole text, cuts and all. The view shares the
// whole text it is given and fills itself when it is first shown (or copied from):
// a box whose details stay closed holds no second copy and lays nothing out.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <vector>

class TErrorDetails : public QPlainTextEdit {
public:
    TErrorDetails(const QString& whole, QWidget* parent);

    // The part of the whole text that the selection covers.
    QString SelectedWhole() const;

protected:
    void showEvent(QShowEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void Fill();
    qsizetype WholeIndex(int documentPosition) const;

    QString Whole;
    std::vector<qsizetype> PieceStarts;  // of each paragraph in the whole text
};
