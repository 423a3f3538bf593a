// Odd texts through the real widgets: pasted into the price field and entered
// with the keyboard, each must end in the standard error box quoting the whole
// text, in a box that fits on the screen, shows a bounded text and that Enter
// closes; the window then records the next sale normally. How long a long text
// takes is bench/refused_text_bench's.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "keys.h"
#include "settings.h"
#include "soak_support.h"
#include "ui/model/details_pieces.h"
#include "ui/model/error_text.h"

namespace {

class OddInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        TBoxWatcher::Instance().Watch(&Form);
        ASSERT_TRUE(ShowAndActivate(Form));
    }
    void TearDown() override { TBoxWatcher::Instance().Watch(nullptr); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        SendKey(Form, key, modifiers);
    }
    void Type(const char* text) {
        TypeText(Form, text);
    }

    // The price pasted into its field, quantity 1, and Enter on the enter button;
    // the milliseconds from Enter to the box, which must be the only one.
    std::optional<TShownBox> EnterPastedPrice(const QString& price) {
        QGuiApplication::clipboard()->setText(price);
        Key(Qt::Key_V, Qt::ControlModifier);
        Key(Qt::Key_Tab);
        Type("1");
        Key(Qt::Key_Tab);
        TBoxWatcher& answerer = TBoxWatcher::Instance();
        answerer.Restart();
        Key(Qt::Key_Return);
        QCoreApplication::processEvents();
        if (answerer.Shown().size() != 1) return std::nullopt;
        return answerer.Shown().front();
    }

    // After a refused price the focus is back in the window; Shift+Tab twice selects the
    // price field's text, so typing replaces it.
    void ExpectNextSaleRecorded() {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), Form.LabeledEdit1);
        Type("5");
        Key(Qt::Key_Tab);
        Type("2");
        Key(Qt::Key_Tab);
        Key(Qt::Key_Return);
        EXPECT_EQ(Form.Ledger().EntryIndex, 2);
        EXPECT_EQ(Form.Ledger().TotalCost, 10.0);
        EXPECT_EQ(Form.LoggedLines.size(), 3u);
    }

    const TRegionalSettings Settings = UkrainianSettings();
    TObservedForm Form{Settings};
};

void ExpectInAUsableBox(const std::optional<TShownBox>& box, const QString& text, const QString& shown) {
    ASSERT_TRUE(box.has_value()) << "no box, or more than one";
    EXPECT_TRUE(box->Price == text) << "the field does not hold the pasted text";
    EXPECT_TRUE(box->Text == shown) << "the box does not show " << shown.left(200).toStdString();
    EXPECT_TRUE(box->FitsOnScreen);
    EXPECT_TRUE(box->ClosedByEnter);
    // Opening the box lays out at most the whole-text limit, its caption and its
    // buttons, however long the message: the details wait until they are asked for.
    EXPECT_LE(box->ShownUnits, static_cast<qsizetype>(MaximumWholeErrorText) + 100) << "units shown at once";
}

void ExpectRefusedInAUsableBox(const std::optional<TShownBox>& box, const QString& text) {
    ExpectInAUsableBox(box, text, RefusedTextMessage(text));
}

// Regression: a 121-character price was shown cut to 55 characters, "…" and the last 44.
// Up to 2,000 characters the box shows the whole message, wrapped inside the long word.
TEST_F(OddInputTest, LongRefusedTextsAreShownWhole) {
    for (const qsizetype length : {121, 1000, 1950}) {
        if (length != 121) {
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        const QString text(length, u'a');
        const auto box = EnterPastedPrice(text);
        ExpectRefusedInAUsableBox(box, text);
        if (box) {
            EXPECT_TRUE(box->Details.isEmpty()) << length;
        }
    }
    ExpectNextSaleRecorded();
}

class MillionCharactersTest : public OddInputTest, public ::testing::WithParamInterface<char16_t> {};

// A million characters, digits or letters: the box shows the message shortened in the
// middle, so that it lays out no more than a short one and fits the screen, and
// carries the whole as details.
TEST_P(MillionCharactersTest, EndInABoxThatShowsTheMessageShortened) {
    const QString text(1'000'000, QChar(GetParam()));
    const auto box = EnterPastedPrice(text);
    const QString whole = RefusedTextMessage(text);
    ExpectInAUsableBox(box, text, whole.left(1000) + u'…' + whole.right(999));
    if (box) {
        // One copy of the text: Qt's own details hold none of it.
        EXPECT_LE(box->Details.size(), 1) << "Qt's details view holds a copy of the text";
        EXPECT_TRUE(box->Copied.contains(u'\n' + whole + u'\n')) << "Ctrl+C does not copy the whole message";
        // The details show the whole text in paragraphs that Qt lays out in bounded time.
        EXPECT_TRUE(box->DetailsShown);
        EXPECT_LE(box->LongestDetailsParagraph, static_cast<qsizetype>(DetailsParagraphUnits));
        EXPECT_TRUE(box->DetailsCopied == whole) << "copying the details does not give the whole message";
    }
    ExpectNextSaleRecorded();
}

INSTANTIATE_TEST_SUITE_P(DigitsAndLetters, MillionCharactersTest, ::testing::Values(u'1', u'a'));

class OddTextTest : public OddInputTest, public ::testing::WithParamInterface<std::u16string> {};

TEST_P(OddTextTest, IsRefusedWithItsExactTextQuoted) {
    const QString text = QString::fromStdU16String(GetParam());
    ExpectRefusedInAUsableBox(EnterPastedPrice(text), text);
    ExpectNextSaleRecorded();
}

// Each near a number, so only the odd character makes it invalid.
INSTANTIATE_TEST_SUITE_P(OddCharacters, OddTextTest,
                         ::testing::Values(std::u16string(u"1\u00002", 3), u"\t5", u"5\t", u"\u00A05", u"5\u00A0",
                                           u"5\u202F000", u"5\u0301", u"\u202E5", u"5\u200F", u"\u0665",
                                           u"\U0001F600" "5", u"5\uFEFF"));

}  // namespace
