// The sales ledger: the four goods, the record of each sale, the running total
// and the two actions the window's buttons start.
//
// Button1Click (enter) runs these steps in order, and a failing step ends it
// with the effects of the steps before it kept:
//   1. price text -> Extended80 -> double, stored as SaleRecords[EntryIndex].Price
//   2. quantity text -> Extended80 -> double, stored as .Quantity
//   3. TotalCost = TotalCost + Price * Quantity, formed in Extended80 and
//      rounded to double once, when stored
//   4-6. three log lines, appended as one edit: "Товар - " name, "Ціна - "
//      currency text of the price, "Кількість - " number text of the quantity
//   7. EntryIndex + 1
//   8. after the fourth good: disable Label1, both fields and Button1, then
//      focus Button2; else clear both fields and focus the price field.
// A value that does not fit a double raises EOverflow and leaves its
// destination unchanged; one too small becomes a subnormal or zero silently.
//
// Button2Click (total) sets Label2 to "Всього продано товарів", CR,
// "на суму " and the currency text of TotalCost, then disables Button2.
//
// The ledger catches nothing: every exception leaves the action for the
// program's one handler.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ledger/sales_window.h"
#include "numtext/format_number_text.h"
#include "numtext/regional_settings.h"

struct TSaleRecord {
    double Price = 0.0;
    double Quantity = 0.0;
};

// Positions 1..4 are the goods; position 0 is unused so indices match the run's numbering.
inline const std::array<std::string, 5> GoodsNames = {"", "гумка", "олівець", "ручка", "зошит"};

inline constexpr int GoodsCount = 4;

// The ledger reads the settings it is given at every action, so a re-read of the
// record it refers to shows in the next texts; the record must outlive the ledger.
class TSalesLedger {
public:
    explicit TSalesLedger(const TRegionalSettings& settings) : Settings(settings) {}
    explicit TSalesLedger(TRegionalSettings&&) = delete;  // a temporary would not outlive the ledger

    std::array<TSaleRecord, GoodsCount + 1> SaleRecords{};
    std::int32_t EntryIndex = 1;
    double TotalCost = 0.0;

    void Button1Click(TSalesWindow& window);
    void Button2Click(TSalesWindow& window);

private:
    const TRegionalSettings& Settings;
};

// The extended value rounded to double; EOverflow when it does not fit.
double NarrowToDouble(long double value);

// The currency text of a price or total (precision 6, 2 decimals) and the number
// text of a quantity (6, 0).
// Written into the buffer, valid until it is used again.
std::string_view CurrencyText(double value, const TRegionalSettings& settings, TNumberTextBuffer& buffer);
std::string_view QuantityText(double value, const TRegionalSettings& settings, TNumberTextBuffer& buffer);
