// The lines an enter action logged, collected while it runs and announced once
// after it, when the focus is back in the price field: a screen reader says the
// focus first, then the lines (the announcement interrupts what is being said).
//
//   Start(); Add("Товар - гумка"); Add("Ціна - 12,50 грн."); Text("\n") -> "Товар - гумка\nЦіна - 12,50 грн."
//   Start(); Text("\n") -> "" (a refused entry: nothing to announce)
#pragma once

#include <string>
#include <string_view>

class TEntryAnnouncement {
public:
    void Start() { Lines.clear(); }
    void Add(std::string_view line) {
        if (!Lines.empty()) Lines += '\n';
        Lines += line;
    }
    bool Empty() const { return Lines.empty(); }
    // The lines, each break written as lineBreak.
    std::string Text(std::string_view lineBreak) const;

private:
    std::string Lines;
};
