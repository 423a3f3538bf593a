/*
 * Takes one sale at a time from the window's fields, adds its cost to a running total and logs it,
 * then shows the total on request. Button1Click parses, narrows and sums before it touches the
 * window, so an exception on the way leaves the log, EntryIndex and TotalCost as they were.
 * Button2Click only reads that total.
 */
#include "ledger/sales_ledger.h"

#include <cmath>
#include <string_view>

#include "numtext/exceptions.h"
#include "numtext/number_text.h"

namespace {

Extended80 ParseField(const TSalesWindow& window, TControl field, const TRegionalSettings& settings) {
    return ParseNumberText(window.FieldText(field), settings);
}

// A label and a value's text, made in place, as one line: one allocation.
std::string Labelled(std::string_view label, std::string_view text) {
    std::string line;
    line.reserve(label.size() + text.size());
    line.append(label).append(text);
    return line;
}

}  // namespace

// The smallest magnitude that rounds to infinity as a double: the largest double plus
// half a unit in its last place. Checked before narrowing, which is undefined beyond it.
constexpr long double DoubleOverflowThreshold = 0x1.fffffffffffff8p1023L;

double NarrowToDouble(long double value) {
    // The bound itself is refused because a tie there rounds to even, which is infinity.
    // Infinities of either sign throw too, while a NaN compares false and passes through.
    if (std::fabs(value) >= DoubleOverflowThreshold) throw EOverflow();
    return static_cast<double>(value);
}

std::string_view CurrencyText(double value, const TRegionalSettings& settings, TNumberTextBuffer& buffer) {
    return FormatNumberText(value, NumberTextStyle::Currency, 6, 2, settings, buffer);
}

std::string_view QuantityText(double value, const TRegionalSettings& settings, TNumberTextBuffer& buffer) {
    return FormatNumberText(value, NumberTextStyle::Number, 6, 0, settings, buffer);
}

void TSalesLedger::Button1Click(TSalesWindow& window) {
    TSaleRecord& sale = SaleRecords.at(static_cast<std::size_t>(EntryIndex));
    // Price is stored before the quantity is parsed, so a refused quantity leaves it in the
    // record; the retry overwrites it, as EntryIndex has not moved.
    sale.Price = NarrowToDouble(ParseField(window, TControl::LabeledEdit1, Settings));
    sale.Quantity = NarrowToDouble(ParseField(window, TControl::LabeledEdit2, Settings));
    // Summed in extended and narrowed once: 1e308 times 10 is still finite here, and
    // NarrowToDouble then throws before TotalCost is assigned.
    const Extended80 newTotal = static_cast<Extended80>(TotalCost) +
                                static_cast<Extended80>(sale.Price) * static_cast<Extended80>(sale.Quantity);
    TotalCost = NarrowToDouble(newTotal);

    TNumberTextBuffer text;
    // The two formatted texts share one buffer; braced elements are evaluated left to right, and
    // Labelled copies each text before the next overwrites it.
    window.AppendLines(TControl::Memo1,
                       {Labelled("Товар - ", GoodsNames.at(static_cast<std::size_t>(EntryIndex))),
                        Labelled("Ціна - ", CurrencyText(sale.Price, Settings, text)),
                        Labelled("Кількість - ", QuantityText(sale.Quantity, Settings, text))});

    ++EntryIndex;
    if (EntryIndex > GoodsCount) {
        for (const TControl control : {TControl::Label1, TControl::LabeledEdit1, TControl::LabeledEdit2, TControl::Button1}) {
            window.DisableControl(control);
        }
        window.MoveFocus(TControl::Button2);
    } else {
        window.ClearField(TControl::LabeledEdit1);
        window.ClearField(TControl::LabeledEdit2);
        window.MoveFocus(TControl::LabeledEdit1);
    }
}

void TSalesLedger::Button2Click(TSalesWindow& window) {
    TNumberTextBuffer text;
    window.SetCaption(TControl::Label2, Labelled("Всього продано товарів\rна суму ", CurrencyText(TotalCost, Settings, text)));
    window.DisableControl(TControl::Button2);
}
