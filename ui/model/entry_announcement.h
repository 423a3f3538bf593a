// The lines an enter action logged, collected while it runs and announced once
// after it, when the focus is back in the price field: a screen reader says the
// focus first, then the lines (the announcement interrupts what is being said).
//
//   Start(); Add("Товар - гумка"); Add("Ціна - 12,50 грн."); Text("\n") -> "Товар - гумка\nЦіна - 12,50 грн."
//   Start(); Text("\n") -> "" (a refused entry: nothing to announce)
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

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

// Calls `announce` when a failure leaves the scope, and only then: the lines an enter
// action logged before it failed (the focus it could not give) are said before the
// error box opens, not once it has been closed.
//   { TAnnouncedOnFailure said([&] { ... }); throw EInvalidOperation(...); } -> said, then the box
template <typename Announce>
class TAnnouncedOnFailure {
public:
    explicit TAnnouncedOnFailure(Announce announce) : Say(std::move(announce)) {}
    ~TAnnouncedOnFailure() {
        if (std::uncaught_exceptions() > Failures) Say();
    }
    TAnnouncedOnFailure(const TAnnouncedOnFailure&) = delete;
    TAnnouncedOnFailure& operator=(const TAnnouncedOnFailure&) = delete;

private:
    Announce Say;
    int Failures = std::uncaught_exceptions();
};
