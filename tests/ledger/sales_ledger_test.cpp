/*
 * Plays scripted button presses against a TSalesLedger through a recording window that stands in
 * for the real one, then compares what the window and the ledger hold with a table of expected
 * results. Every table row runs on a fresh ledger and window, and its steps share that state, so a
 * failed step shows its effect on the ones after it. Two further tests cover the narrowing of
 * extended values at the limits of a double and the record contents left by failed entries.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fp_checks.h"
#include "ledger/sales_ledger.h"
#include "log_truth.h"
#include "numtext/exceptions.h"
#include "numtext/fp_environment.h"
#include "numtext/regional_settings.h"
#include "settings.h"

namespace {

// Records what the ledger does to the window; moving the focus to a disabled
// control fails as it does in the real window.
class TRecordingWindow : public TSalesWindow {
public:
    // Reading or clearing a field goes through at(), which throws std::out_of_range for a missing
    // key, so both edits must be filled here before Button1Click.
    std::map<TControl, std::string> Fields;
    std::vector<std::string> Log;
    std::string Label2Caption;
    // Kept in call order with repeats, and compared as a whole vector, so the tests also fix the
    // order in which the ledger disables controls.
    std::vector<TControl> Disabled;
    // Empty means that no control has the focus, the state after the focused control is disabled.
    std::optional<TControl> Focused = TControl::LabeledEdit1;

    std::string FieldText(TControl field) const override { return Fields.at(field); }
    void ClearField(TControl field) override { Fields.at(field).clear(); }
    void AppendLines(TControl pane, const std::vector<std::string>& lines) override {
        EXPECT_EQ(pane, TControl::Memo1);
        EXPECT_EQ(lines.size(), 3U) << "an entry's three lines come as one edit";
        // The check on the line count does not stop the test, so a wrong count is still recorded
        // and shows up in the log comparison too.
        Log.insert(Log.end(), lines.begin(), lines.end());
    }
    void SetCaption(TControl label, const std::string& caption) override {
        EXPECT_EQ(label, TControl::Label2);
        Label2Caption = caption;
    }
    void DisableControl(TControl control) override {
        Disabled.push_back(control);
        // Without this, a run that disables its last focused control would still report it as
        // focused; the run with the total at the end expects none.
        if (Focused == control) Focused.reset();
    }
    void MoveFocus(TControl control) override {
        // The check comes before the assignment, so a refused move leaves the focus as it was.
        if (std::find(Disabled.begin(), Disabled.end(), control) != Disabled.end()) {
            throw EInvalidOperation(CannotFocusMessage);
        }
        Focused = control;
    }
};

struct TStep {
    bool Total = false;  // the total button, else the enter button with the two texts
    std::string Price;
    std::string Quantity;
    std::string Error;  // message of the exception the action ends with; empty for none
};

TStep Enter(std::string price, std::string quantity, std::string error = "") {
    return {false, std::move(price), std::move(quantity), std::move(error)};
}

TStep Total(std::string error = "") { return {true, "", "", std::move(error)}; }

// The expected fields describe the state after the last step; only the error texts are checked
// step by step.
struct TRun {
    const char* Name;
    std::vector<TStep> Steps;
    std::vector<std::string> Log;
    // Starts at 1 and grows with each logged sale, so four sales give 5. A refused number or an
    // overflow leaves it alone, but the focus error comes after the fourth sale is counted and
    // still ends at 5.
    std::int32_t EntryIndex;
    // Compared byte for byte, so the literal must name the exact double: 0x1.c59999999999ap+6 is
    // 37.5 + 42.5 + 17.5 + 15.9 = 113.4.
    double TotalCost;
    std::string Caption;
    std::vector<TControl> Disabled;
    std::optional<TControl> Focused;
    // Stays the last member because the rows are positional and nearly all leave it out to get
    // this default.
    TRegionalSettings Settings = UkrainianSettingsWithBlank();
};

// These constants and EntryLocked must stand above Runs: globals in one source file are
// initialized in order of definition, and the rows copy them.
const std::string Overflow = "Floating point overflow";
const std::string CannotFocus = CannotFocusMessage;
std::string NotANumber(const std::string& text) { return "'" + text + "' is not a valid floating point value"; }


const std::vector<TControl> EntryLocked = {TControl::Label1, TControl::LabeledEdit1, TControl::LabeledEdit2,
                                           TControl::Button1};

// Logged quantities are rounded while the total uses the exact ones: 2 x 2.5 + 3 x 1.5 = 9.5,
// though the log shows 3 and 2. A caption keeps the sum of the moment the total button was
// pressed: 10 + 40 = 50, while two later sales bring the total itself to 55.
const std::vector<TRun> Runs = {
    {"full run of four goods",
     {Enter("12,5", "3"), Enter("4,25", "10"), Enter("7", "2,5"), Enter("15,9", "1")},
     LoggedSales({LoggedSale("гумка", "12,50 грн.", "3"), LoggedSale("олівець", "4,25 грн.", "10"), LoggedSale("ручка", "7,00 грн.", "3"),
           LoggedSale("зошит", "15,90 грн.", "1")}),
     5, 0x1.c59999999999ap+6, "", EntryLocked, TControl::Button2},
    {"total shown at the end",
     {Enter("1", "1"), Enter("2", "2"), Enter("3", "3"), Enter("  4 ", "4"), Total()},
     LoggedSales({LoggedSale("гумка", "1,00 грн.", "1"), LoggedSale("олівець", "2,00 грн.", "2"), LoggedSale("ручка", "3,00 грн.", "3"),
           LoggedSale("зошит", "4,00 грн.", "4")}),
     5, 30.0, "Всього продано товарів\rна суму 30,00 грн.",
     {TControl::Label1, TControl::LabeledEdit1, TControl::LabeledEdit2, TControl::Button1, TControl::Button2},
     std::nullopt},
    {"empty price changes nothing", {Enter("", "3", NotANumber(""))}, {}, 1, 0.0, "", {}, TControl::LabeledEdit1},
    {"empty quantity, then a corrected retry logs the good once",
     {Enter("12,5", "", NotANumber("")), Enter("12,5", "2")}, LoggedSale("гумка", "12,50 грн.", "2"), 2, 25.0, "", {},
     TControl::LabeledEdit1},
    {"price too large for a double", {Enter("1e400", "1", Overflow)}, {}, 1, 0.0, "", {}, TControl::LabeledEdit1},
    {"quantity too large for a double", {Enter("2", "1e400", Overflow)}, {}, 1, 0.0, "", {}, TControl::LabeledEdit1},
    {"total too large for a double",
     {Enter("1,7E308", "1"), Enter("1,7E308", "1", Overflow)}, LoggedSale("гумка", "1,7E308", "1"), 2, 1.7e308, "", {},
     TControl::LabeledEdit1},
    {"product too large for a double", {Enter("1E300", "1E10", Overflow)}, {}, 1, 0.0, "", {}, TControl::LabeledEdit1},
    {"quantity text no number, quoted with its blanks",
     {Enter("5", " 1 234 ", NotANumber(" 1 234 "))}, {}, 1, 0.0, "", {}, TControl::LabeledEdit1},
    {"total before the fourth good ends in the focus error",
     {Enter("10", "1"), Enter("20", "2"), Total(), Enter("1", "1"), Enter("2", "2", CannotFocus)},
     LoggedSales({LoggedSale("гумка", "10,00 грн.", "1"), LoggedSale("олівець", "20,00 грн.", "2"), LoggedSale("ручка", "1,00 грн.", "1"),
           LoggedSale("зошит", "2,00 грн.", "2")}),
     5, 55.0, "Всього продано товарів\rна суму 50,00 грн.",
     {TControl::Button2, TControl::Label1, TControl::LabeledEdit1, TControl::LabeledEdit2, TControl::Button1},
     std::nullopt},
    {"fractional quantities: logged rounded, added exactly",
     {Enter("2", "2,5"), Enter("3", "1,5")}, LoggedSales({LoggedSale("гумка", "2,00 грн.", "3"), LoggedSale("олівець", "3,00 грн.", "2")}),
     3, 9.5, "", {}, TControl::LabeledEdit1},
    {"negative and zero values",
     {Enter("-12,5", "2"), Enter("0", "5"), Enter("3", "-0,4")},
     LoggedSales({LoggedSale("гумка", "-12,50 грн.", "2"), LoggedSale("олівець", "0,00 грн.", "5"), LoggedSale("ручка", "3,00 грн.", "0")}),
     4, -26.2, "", {}, TControl::LabeledEdit1},
    {"total before any entry", {Total()}, {}, 1, 0.0, "Всього продано товарів\rна суму 0,00 грн.",
     {TControl::Button2}, TControl::LabeledEdit1},
    {"total after two goods",
     {Enter("1234,5", "1"), Enter("0,125", "1"), Total()},
     LoggedSales({LoggedSale("гумка", "1 234,50 грн.", "1"), LoggedSale("олівець", "0,13 грн.", "1")}), 3, 1234.625,
     "Всього продано товарів\rна суму 1 234,63 грн.", {TControl::Button2}, TControl::LabeledEdit1},
    {"too small for a double is stored as zero",
     {Enter("1E-400", "3")}, LoggedSale("гумка", "0,00 грн.", "3"), 2, 0.0, "", {}, TControl::LabeledEdit1},
    // Product and sum formed in extended and rounded once: double arithmetic would give 301.2784.
    {"total rounded to double once",
     {Enter("25,45", "1"), Enter("90,14", "3,06")},
     LoggedSales({LoggedSale("гумка", "25,45 грн.", "1"), LoggedSale("олівець", "90,14 грн.", "3")}), 3, 301.27840000000003, "", {},
     TControl::LabeledEdit1},
    {"point-mark settings",
     {Enter("1234.5", "2"), Enter("1,5", "1", NotANumber("1,5")), Total()},
     LoggedSale("гумка", "$1,234.50", "2"), 2, 2469.0, "Всього продано товарів\rна суму $2,469.00", {TControl::Button2},
     TControl::LabeledEdit1, EnglishUsSettings()},
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed as
// raw bytes.
void PrintTo(const TRun& run, std::ostream* out) { *out << run.Name; }

class SalesLedgerRun : public testing::TestWithParam<TRun> {};

TEST_P(SalesLedgerRun, LogTotalControlsAndFocus) {
    const TRun& run = GetParam();
    // Clears flags left by an earlier test, which would otherwise fail the soundness check after
    // the first step.
    ResetFloatingPointEnvironment();
    TSalesLedger ledger(run.Settings);
    TRecordingWindow window;

    for (std::size_t i = 0; i < run.Steps.size(); ++i) {
        const TStep& step = run.Steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        if (!step.Total) {
            window.Fields[TControl::LabeledEdit1] = step.Price;
            window.Fields[TControl::LabeledEdit2] = step.Quantity;
        }
        // Stays empty when nothing is thrown, so the one comparison below catches a missing, an
        // unexpected and a wrongly worded error. The loop then goes on with the state the failed
        // step left.
        std::string error;
        try {
            step.Total ? ledger.Button2Click(window) : ledger.Button1Click(window);
        } catch (const Exception& failure) {
            error = failure.what();
        }
        EXPECT_EQ(error, step.Error);
        // Range faults are found by the values, so no step leaves an error flag, not even a failed one.
        EXPECT_TRUE(FloatingPointEnvironmentIsSound());
    }

    EXPECT_EQ(window.Log, run.Log);
    EXPECT_EQ(ledger.EntryIndex, run.EntryIndex);
    // Comparing bytes also tells -0.0 from 0.0, which == treats as equal.
    EXPECT_EQ(std::memcmp(&ledger.TotalCost, &run.TotalCost, sizeof(double)), 0)
        << "total " << ledger.TotalCost << ", expected " << run.TotalCost;
    EXPECT_EQ(window.Label2Caption, run.Caption);
    EXPECT_EQ(window.Disabled, run.Disabled);
    EXPECT_EQ(window.Focused, run.Focused);
}

// Test names may hold only letters, digits and underscores, and must be unique, so two row names
// must not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Runs, SalesLedgerRun, testing::ValuesIn(Runs), [](const auto& row) {
    std::string name = row.param.Name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// Narrowing an extended value to a double, at the edges of the double range.
TEST(SalesLedger, NarrowingAtTheEdgesOfTheDoubleRange) {
    const struct {
        // Extended precision is needed to write these inputs: half a unit above the largest double
        // takes 54 significant bits, one more than a double has. That tie rounds to even, up to
        // 2^1024, which is out of range.
        long double Value;
        std::optional<double> Narrowed;  // none: EOverflow
    } cases[] = {
        {0x1.fffffffffffffp1023L, 0x1.fffffffffffffp1023},     // the largest double
        {0x1.fffffffffffff7fep1023L, 0x1.fffffffffffffp1023},  // just below the half unit
        {0x1.fffffffffffff8p1023L, std::nullopt},              // half a unit above: rounds away
        {-0x1.fffffffffffff8p1023L, std::nullopt},
        {0x1p16383L, std::nullopt},
        {0x1p-1074L, 0x1p-1074},                                // the smallest subnormal
        {0x1p-1076L, 0.0},                                      // too small: zero, no message
        {-0x1p-1076L, -0.0},
    };
    for (const auto& row : cases) {
        if (row.Narrowed) {
            const double narrowed = NarrowToDouble(row.Value);
            EXPECT_EQ(std::memcmp(&narrowed, &*row.Narrowed, sizeof(double)), 0) << row.Value;
        } else {
            EXPECT_THROW(NarrowToDouble(row.Value), EOverflow) << row.Value;
        }
    }
    // Puts the environment back for whichever test runs next.
    ResetFloatingPointEnvironment();
}

// What stays in the record after a step fails.
TEST(SalesLedger, FailedStepsKeepWhatCameBefore) {
    const TRegionalSettings settings = UkrainianSettingsWithBlank();
    TSalesLedger ledger(settings);
    TRecordingWindow window;
    window.Fields = {{TControl::LabeledEdit1, "7"}, {TControl::LabeledEdit2, "x"}};
    // The price is stored before the quantity is parsed, so the 7 stays in the record although "x"
    // is refused.
    EXPECT_THROW(ledger.Button1Click(window), EConvertError);
    EXPECT_EQ(ledger.SaleRecords[1].Price, 7.0);
    EXPECT_EQ(ledger.SaleRecords[1].Quantity, 0.0);
    // The text is not cleared on failure and can be corrected in place.
    EXPECT_EQ(window.Fields[TControl::LabeledEdit1], "7");

    // The index has not moved, so this attempt overwrites record 1. 1e400 fits the extended range
    // and parses; it fails only on narrowing, hence EOverflow and not EConvertError.
    window.Fields = {{TControl::LabeledEdit1, "8"}, {TControl::LabeledEdit2, "1e400"}};
    EXPECT_THROW(ledger.Button1Click(window), EOverflow);
    EXPECT_EQ(ledger.SaleRecords[1].Price, 8.0);
    EXPECT_EQ(ledger.SaleRecords[1].Quantity, 0.0);

    // Both numbers fit a double and are stored; only their product, 1e600, overflows, before the
    // total, the log or the index changes.
    window.Fields = {{TControl::LabeledEdit1, "1e300"}, {TControl::LabeledEdit2, "1e300"}};
    EXPECT_THROW(ledger.Button1Click(window), EOverflow);
    EXPECT_EQ(ledger.SaleRecords[1].Price, 1e300);
    EXPECT_EQ(ledger.SaleRecords[1].Quantity, 1e300);
    EXPECT_EQ(ledger.TotalCost, 0.0);
    EXPECT_TRUE(window.Log.empty());
    EXPECT_EQ(ledger.EntryIndex, 1);
    EXPECT_TRUE(FloatingPointEnvironmentIsSound());
}

}  // namespace
