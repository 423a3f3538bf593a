// The error box's details view: the whole text in bounded paragraphs, and a copy of
// any selection that is exactly that part of the whole text.
#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "ui/qt/error_details.h"

namespace {

QString Digits(qsizetype count) {
    QString text;
    for (qsizetype at = 0; at < count; ++at) text += QChar(static_cast<char16_t>(u'0' + at % 10));
    return text;
}

TEST(ErrorDetails, CopiesExactlyTheSelectedPartOfTheWholeText) {
    const QString whole = Digits(2500) + u'\n' + Digits(30);
    TErrorDetails details(whole, nullptr);
    EXPECT_TRUE(details.document()->isEmpty()) << "filled before it was opened";
    details.show();
    ASSERT_EQ(details.document()->blockCount(), 4);  // 1,000 + 1,000 + 500, then the line after the line feed
    struct TSelectionCase {
        const char* Name;
        int From, To;  // in the view's document: each cut is a paragraph break there
        qsizetype WholeFrom, WholeLength;
    };
    const std::vector<TSelectionCase> cases = {
        {"inside the first paragraph", 10, 20, 10, 10},
        {"across the first cut", 995, 1006, 995, 10},
        {"across both cuts", 999, 2003, 999, 1002},
        {"across the line feed", 2500, 2505, 2498, 5},
        {"everything", 0, 2533, 0, 2531},
    };
    for (const TSelectionCase& row : cases) {
        QTextCursor selection(details.document());
        selection.setPosition(row.From);
        selection.setPosition(row.To, QTextCursor::KeepAnchor);
        details.setTextCursor(selection);
        QGuiApplication::clipboard()->clear();
        details.copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), whole.mid(row.WholeFrom, row.WholeLength).toStdString())
            << row.Name;
    }
}

}  // namespace
