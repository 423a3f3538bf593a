// Whether a pane's text holds a run too long to wrap at word boundaries. Qt's
// word-boundary wrap looks for the end of the run at every display line it makes,
// so a run with no break between words costs the square of its length: 10^6 pasted
// digits took 75 s, the window answering nothing. A pane that holds such a run
// wraps anywhere instead (the run looks the same: it is broken anywhere either way),
// which costs its length. A break is a space, a tab, a line or paragraph break, a
// zero-width space or a hyphen.
//
//   HoldsAnUnbreakableRun(u"Ціна - 1 500,00 грн.")                   -> false
//   HoldsAnUnbreakableRun(std::u16string(1000, u'1'))                -> false
//   HoldsAnUnbreakableRun(std::u16string(1001, u'1'))                -> true
//   HoldsAnUnbreakableRun(u"12 " + std::u16string(1001, u'1') + u" 3") -> true
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr std::size_t LongestWordWrappedRun = 1000;

bool HoldsAnUnbreakableRun(std::u16string_view text);
