// A soak of the real main window: random keys and clicks from a fixed seed,
// every error box answered with OK by Enter, and after every event the
// invariants a real fault would break.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fp_checks.h"
#include "keys.h"
#include "ledger/sales_ledger.h"
#include "log_truth.h"
#include "numtext/exceptions.h"
#include "numtext/fp_environment.h"
#include "numtext/number_text.h"
#include "numtext/regional_settings.h"
#include "random_cases.h"
#include "settings.h"
#include "soak_support.h"

namespace {

// The windows and the helpers that work out the expected texts share these settings, so both sides
// read and write numbers by the same rules.
const TRegionalSettings Settings = UkrainianSettings();
// Four minutes, checked only before a new window is opened, so a run may go past it by the time
// one window takes.
constexpr qint64 TimeLimitMilliseconds = 240'000;
// After the window is complete a few more events, then a fresh window.
constexpr int EventsAfterCompletion = 300;

// Keys a user types: digits most often, so that entries go through now and then.
const char* const TypedTexts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "5", "9",
                                  "+", "-", ",", ".", "e", "E", " ", "a", "x", "I", "N", "F", "г", "р", "н",
                                  "ї", "Ж"};

// Whole number texts, typed a key per event, so that entries go through and fail in every way.
const char* const NumberTexts[] = {"12,5", "7", "-3", "0,1", "2,5", "999999,5", "1234,567", " 4 ", "1e400",
                                   "1,8E308", "1E308", "1E-400", "12.5", "1 234", "5e", ",5", "-,"};

// The kinds are not equally likely: the Weighted table in Send() sets how often each is chosen.
enum class TEvent { Type, TypeNumber, Tab, ShiftTab, CtrlTab, Arrow, Enter, Space, Backspace, Click };

// Sends one random event per Send() to a form it only refers to, so the form must outlive it. Last
// describes the latest event for the failure message.
struct TDriver {
    TObservedForm& Form;
    std::mt19937_64 Random;
    std::string Last;
    QString Pending;  // the rest of a number text being typed

    // Gives 0 to bound - 1, so the result can index a table of bound elements. The bound must not
    // be 0.
    std::uint64_t Below(std::uint64_t bound) { return Random() % bound; }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        SendKey(Form, key, modifiers);
    }

    // The text travels with an unknown key code, so Cyrillic letters and signs need no key of
    // their own.
    void Type(const QString& text) {
        Last = "type " + text.toStdString();
        QTest::sendKeyEvent(QTest::Click, Form.windowHandle(), Qt::Key_unknown, text, Qt::NoModifier);
    }

    void Send() {
        // A number text once begun is finished before another kind of event is drawn. "12,5" takes
        // four calls: the first types 1 and leaves "2,5" here, and the next three type the rest,
        // with the invariants checked after each.
        if (!Pending.isEmpty()) {
            Type(Pending.first(1));
            Pending.remove(0, 1);
            QCoreApplication::processEvents();
            return;
        }
        // Typing and tabbing carry most of a session; clicks land anywhere on the window.
        static const TEvent Weighted[] = {TEvent::Type,       TEvent::Type,       TEvent::TypeNumber, TEvent::TypeNumber,
                                          TEvent::TypeNumber, TEvent::Tab,        TEvent::Tab,        TEvent::Tab,
                                          TEvent::ShiftTab,   TEvent::CtrlTab,    TEvent::Arrow,      TEvent::Enter,
                                          TEvent::Enter,      TEvent::Space,      TEvent::Backspace,  TEvent::Click};
        // Each of the 16 places in the table is equally likely, so a kind's chance is its number
        // of places: TypeNumber and Tab have 3 in 16, Enter 2 in 16, and a click 1 in 16.
        switch (Weighted[Below(std::size(Weighted))]) {
        case TEvent::Type: Type(QString::fromUtf8(TypedTexts[Below(std::size(TypedTexts))])); break;
        case TEvent::TypeNumber:
            Pending = QString::fromUtf8(NumberTexts[Below(std::size(NumberTexts))]);
            Type(Pending.first(1));
            Pending.remove(0, 1);
            break;
        case TEvent::Tab: Last = "Tab"; Key(Qt::Key_Tab); break;
        case TEvent::ShiftTab: Last = "Shift+Tab"; Key(Qt::Key_Backtab, Qt::ShiftModifier); break;
        case TEvent::CtrlTab: Last = "Ctrl+Tab"; Key(Qt::Key_Tab, Qt::ControlModifier); break;
        case TEvent::Arrow: {
            static const Qt::Key Arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            Last = "arrow";
            Key(Arrows[Below(4)]);
            break;
        }
        case TEvent::Enter: Last = "Enter"; Key(Qt::Key_Return); break;
        case TEvent::Space: Last = "Space"; Key(Qt::Key_Space); break;
        case TEvent::Backspace: Last = "Backspace"; Key(Qt::Key_Backspace); break;
        case TEvent::Click: {
            // The point lies within 0 to width - 1 and 0 to height - 1, so a click may hit a
            // control, a disabled one or the bare background.
            const QPoint point(static_cast<int>(Below(static_cast<std::uint64_t>(Form.width()))),
                               static_cast<int>(Below(static_cast<std::uint64_t>(Form.height()))));
            Last = "click at " + std::to_string(point.x()) + "," + std::to_string(point.y());
            QTest::mouseClick(Form.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
            break;
        }
        }
        // Lets queued events run, so the invariants are checked on the state the event leads to.
        QCoreApplication::processEvents();
    }
};

// The ledger's own arithmetic: each product and sum in Extended80, rounded to double once per entry.
double TotalOfRecordedSales(const TSalesLedger& ledger) {
    // Sales are stored from index 1, and EntryIndex is the next free place, so the loop stops
    // before it. BrokenInvariant compares the result bit by bit, so the order of the additions and
    // the rounding after each sale must match the ledger's.
    double total = 0.0;
    for (int i = 1; i < ledger.EntryIndex; ++i) {
        const TSaleRecord& sale = ledger.SaleRecords[static_cast<std::size_t>(i)];
        total = static_cast<double>(static_cast<Extended80>(total) +
                                    static_cast<Extended80>(sale.Price) * static_cast<Extended80>(sale.Quantity));
    }
    return total;
}

// Rebuilds the whole expected log from the stored sales, three lines for each. The name comes from
// the sale's index, so a sale recorded in the wrong place shows up as wrong lines.
std::vector<std::string> LinesOfRecordedSales(const TSalesLedger& ledger) {
    std::vector<std::string> lines;
    for (int i = 1; i < ledger.EntryIndex; ++i) {
        const TSaleRecord& sale = ledger.SaleRecords[static_cast<std::size_t>(i)];
        // Both texts are needed at once for LoggedSale, so each gets a buffer of its own.
        TNumberTextBuffer price, quantity;
        const std::vector<std::string> logged = LoggedSale(GoodsNames[static_cast<std::size_t>(i)],
                                                           CurrencyText(sale.Price, Settings, price),
                                                           QuantityText(sale.Quantity, Settings, quantity));
        lines.insert(lines.end(), logged.begin(), logged.end());
    }
    return lines;
}

// The message the enter action fails with, given the texts it read and the total before it.
QString ExpectedFailure(const TShownBox& box, double totalBefore) {
    // The checks follow the order in which the entry fails: price text, price range, quantity
    // text, then the ranges of quantity and total. A price too large for a double together with an
    // unreadable quantity therefore gives the overflow message, not the refusal of the quantity.
    Extended80 price;
    Extended80 quantity;
    try {
        price = ParseNumberText(box.Price.toStdString(), Settings);
    } catch (const EConvertError&) {
        return RefusedTextMessage(box.Price);
    }
    // A value fits when narrowing it to double does not give infinity. The largest double is about
    // 1,7977E308, so 1E308 fits and 1,8E308 does not; a tiny value such as 1E-400 becomes 0 and
    // fits.
    const auto fits = [](Extended80 value) { return !std::isinf(static_cast<double>(value)); };
    if (!fits(price)) return ErrorBoxTextOf(QStringLiteral("Floating point overflow"));
    try {
        quantity = ParseNumberText(box.Quantity.toStdString(), Settings);
    } catch (const EConvertError&) {
        return RefusedTextMessage(box.Quantity);
    }
    // Price and quantity are narrowed to double first, as they are stored, then multiplied and
    // added in Extended80. 1E308 and 12,5 both fit, but their product does not fit a double, so
    // the total overflows.
    const Extended80 total = static_cast<Extended80>(totalBefore) + static_cast<Extended80>(static_cast<double>(price)) *
                                                                       static_cast<Extended80>(static_cast<double>(quantity));
    if (!fits(quantity) || !fits(total)) return ErrorBoxTextOf(QStringLiteral("Floating point overflow"));
    // Both texts are readable and all values fit, so the failure left is that of the fourth sale
    // moving the focus to a total button that is already disabled.
    return ErrorBoxTextOf(QString::fromUtf8(CannotFocusMessage));
}

// What the previous event left behind, for rules that compare two moments. It starts as a new
// ledger does and belongs to one window, since the set holds pointers to that window's widgets.
struct TWatchedState {
    int EntryIndex = 1;
    double TotalCost = 0.0;
    std::set<const QWidget*> Disabled;
};

// Empty when every invariant holds, else what broke.
std::string BrokenInvariant(const TObservedForm& form, TWatchedState& watched,
                            const std::vector<TShownBox>& boxes, std::size_t boxesBefore) {
    // Checked first: the soak's own arithmetic below changes the flags.
    std::ostringstream broken;
    if (const ::testing::AssertionResult sound = FloatingPointEnvironmentIsSound(); !sound) {
        broken << sound.message() << "; ";
    }
    const TSalesLedger& ledger = form.Ledger();
    // 1 means nothing recorded yet and 5 means that all four sales are in.
    if (ledger.EntryIndex < 1 || ledger.EntryIndex > 5) broken << "EntryIndex " << ledger.EntryIndex << " out of 1..5; ";
    if (ledger.EntryIndex < watched.EntryIndex) broken << "EntryIndex went down; ";
    // The entry button must be enabled exactly while EntryIndex is below 5, so the two conditions
    // being equal is the fault.
    if (form.Button1->isEnabled() == (ledger.EntryIndex == 5)) broken << "Button1 enabled state and EntryIndex disagree; ";
    // Nothing is taken out of the set, so a control seen disabled once must stay disabled for the
    // rest of the window's life.
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (control->isEnabled() && watched.Disabled.count(control) != 0) broken << "a disabled control came back; ";
        if (!control->isEnabled()) watched.Disabled.insert(control);
    }
    const double expectedTotal = TotalOfRecordedSales(ledger);
    // The bytes are compared, so a difference in the last bit counts, and so does the sign of a
    // zero, which == would miss.
    if (std::memcmp(&expectedTotal, &ledger.TotalCost, sizeof expectedTotal) != 0) {
        broken << "TotalCost " << ledger.TotalCost << " is not the sum of the recorded sales " << expectedTotal << "; ";
    }
    // The whole log is compared after every event, so a refused entry that logs something is
    // caught as well as a missing line.
    if (form.LoggedLines != LinesOfRecordedSales(ledger)) broken << "logged lines are not three per entry in order; ";
    // The fields are checked only after the event that recorded a sale, because later events may
    // type into them again.
    if (ledger.EntryIndex > watched.EntryIndex) {
        // Cleared for the next good; after the fourth they keep the texts just entered.
        const QString price = form.LabeledEdit1->text();
        const QString quantity = form.LabeledEdit2->text();
        if (ledger.EntryIndex < 5 && (!price.isEmpty() || !quantity.isEmpty())) broken << "fields not cleared; ";
        // EntryIndex already points past the new sale, which is therefore one place below it.
        const TSaleRecord& sale = ledger.SaleRecords[static_cast<std::size_t>(ledger.EntryIndex - 1)];
        if (ledger.EntryIndex == 5 && (NarrowToDouble(ParseNumberText(price.toStdString(), Settings)) != sale.Price ||
                                       NarrowToDouble(ParseNumberText(quantity.toStdString(), Settings)) != sale.Quantity)) {
            broken << "the fields do not keep the fourth good's texts; ";
        }
    }
    // The form's own focusWidget() remembers the focus within the window, even while the window is
    // not active, unlike QApplication::focusWidget().
    const QWidget* focus = form.focusWidget();
    if (focus == nullptr || (focus != &form && !focus->isEnabled())) broken << "focus is on no enabled control nor the form; ";
    // The list of boxes keeps growing over the run, so only those added by this event are looked
    // at.
    for (std::size_t i = boxesBefore; i < boxes.size(); ++i) {
        const TShownBox& box = boxes[i];
        if (box.Icon != QMessageBox::Critical || box.ButtonCount != 1 || !box.HasOkButton ||
            box.Caption != QCoreApplication::applicationName()) {
            broken << "a box that is not the standard error box; ";
        }
        // The watched total is still the one from before the event, which the overflow check
        // needs: after a focus failure the ledger's total already includes the new sale. The
        // watched values must therefore be updated only after this loop.
        const QString expected = ExpectedFailure(box, watched.TotalCost);
        if (box.Text != expected) {
            broken << "box says \"" << box.Text.toStdString() << "\" instead of \"" << expected.toStdString() << "\"; ";
        }
    }
    // Clears the floating-point flags that the arithmetic above may have raised, or the check at
    // the top would blame the next event for them.
    ResetFloatingPointEnvironment();
    watched.EntryIndex = ledger.EntryIndex;
    watched.TotalCost = ledger.TotalCost;
    return broken.str();
}

// Opens one window after another until the number of events is used up, checking all invariants
// after each event. The first broken one ends the test and names the event, the window and the
// case data.
TEST(WindowSoak, RandomEventsKeepEveryInvariant) {
    TBoxWatcher& answerer = TBoxWatcher::Instance();
    answerer.Restart();
    const TRandomCases cases = RandomCases(20240607, 20000);
    SCOPED_TRACE(cases.Describe());
    std::mt19937_64 random(cases.Seed);
    QElapsedTimer clock;
    clock.start();
    long long sent = 0;
    int windows = 0;
    int entries = 0;
    while (sent < cases.Count) {
        ASSERT_LT(clock.elapsed(), TimeLimitMilliseconds) << "after " << sent << " events";
        TObservedForm form(Settings);
        answerer.Watch(&form);
        ASSERT_TRUE(ShowAndActivate(form));
        ++windows;
        // Each window's driver gets its own generator, seeded from the one for the whole run, so
        // the windows see different events that still follow from one seed.
        TDriver driver{form, std::mt19937_64(random()), "", ""};
        TWatchedState watched;
        int afterCompletion = 0;
        while (sent < cases.Count && afterCompletion < EventsAfterCompletion) {
            // Taken before the event is sent, so that BrokenInvariant can tell the boxes this
            // event opened from earlier ones.
            const std::size_t boxesBefore = answerer.Shown().size();
            driver.Send();
            ++sent;
            const std::string broken = BrokenInvariant(form, watched, answerer.Shown(), boxesBefore);
            ASSERT_EQ(broken, "") << "event " << sent << " (" << driver.Last << ") in window " << windows
                                  << ", " << cases.Describe();
            // A window is complete when four sales are in and the total button has been used. The
            // further events then show that nothing changes in the ledger or the log.
            if (form.Ledger().EntryIndex == 5 && !form.Button2->isEnabled()) ++afterCompletion;
        }
        entries += form.Ledger().EntryIndex - 1;
        // The watcher lets go of the form while it still exists; the form is destroyed at the end
        // of this pass.
        answerer.Watch(nullptr);
    }
    std::printf("%lld events, %d windows, %d entries, %zu error boxes, %lld ms\n", sent, windows, entries,
                answerer.Shown().size(), static_cast<long long>(clock.elapsed()));
}

}  // namespace
