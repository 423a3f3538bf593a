// The log's lines as the program must write them, their labels typed once for every
// test (the scripts read the three labels from this file too):
//   LoggedSale("гумка", "12,50 грн.", "2") -> {"Товар - гумка", "Ціна - 12,50 грн.", "Кількість - 2"}
//   LoggedText({"a", "b"}, "\r\n") -> "a\r\nb\r\n"      Joined({"a", "b"}, "\n") -> "a\nb"
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view GoodLabel = "Товар - ";
inline constexpr std::string_view PriceLabel = "Ціна - ";
inline constexpr std::string_view QuantityLabel = "Кількість - ";

inline std::string Labelled(std::string_view label, std::string_view text) {
    return std::string(label).append(text);
}

inline std::vector<std::string> LoggedSale(std::string_view good, std::string_view price, std::string_view quantity) {
    return {Labelled(GoodLabel, good), Labelled(PriceLabel, price), Labelled(QuantityLabel, quantity)};
}

// The sales' lines one after the other.
inline std::vector<std::string> LoggedSales(std::initializer_list<std::vector<std::string>> sales) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& sale : sales) lines.insert(lines.end(), sale.begin(), sale.end());
    return lines;
}

// The lines as the pane holds them, each ended by lineEnd.
inline std::string LoggedText(const std::vector<std::string>& lines, std::string_view lineEnd) {
    std::string text;
    for (const std::string& line : lines) text.append(line).append(lineEnd);
    return text;
}

// The lines between separators, as a screen reader hears an entry's.
inline std::string Joined(const std::vector<std::string>& lines, std::string_view separator) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text.append(separator);
        text.append(line);
    }
    return text;
}

// Log lines and the display lines each takes in the pane at 96 dpi, the same on both
// windows (at other densities the pane grows by M / 13, a little faster than the
// font: at most as many).
struct TLogWrapTruth {
    std::string Line;
    int DisplayLinesAt96;
};
inline std::vector<TLogWrapTruth> LogWrapTruth() {
    return {
        {Labelled(PriceLabel, "0,50 грн."), 1},      {Labelled(PriceLabel, "12,50 грн."), 1},
        {Labelled(PriceLabel, "1 500,00 грн."), 1},  {Labelled(PriceLabel, "12 345,67 грн."), 2},
        {Labelled(PriceLabel, "123 456,78 грн."), 2}, {Labelled(PriceLabel, "1 234 567,89 грн."), 2},
        {Labelled(QuantityLabel, "123456"), 1},      {Labelled(GoodLabel, "олівець"), 1},
    };
}
