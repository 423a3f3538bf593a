// A paragraph's display lines, broken at spaces as Windows' DrawText breaks them:
// as many words as fit the width, the spaces at a break left out; a word wider than
// the width stays whole on its line (and is clipped). Without word wrap the
// paragraph is one line. The widths are the toolkit's: fits(start, length) tells
// whether the paragraph's units [start, start + length) fit the width.
//
// With every unit 1 wide and a width of 5:
//   "ab cd ef"   -> {0, 5} {6, 2}         ("ab cd", "ef")
//   "abcdefg hi" -> {0, 7} {8, 2}         (the long word whole)
//   "ab    cd"   -> {0, 2} {6, 2}         (the spaces at the break dropped)
//   ""           -> {0, 0}
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

struct TLineSpan {
    std::size_t Start;
    std::size_t Length;

    friend bool operator==(const TLineSpan&, const TLineSpan&) = default;
};

template <typename TIsSpace, typename TFits>
std::vector<TLineSpan> WrappedLines(std::size_t size, bool wordWrap, const TIsSpace& isSpace, const TFits& fits) {
    std::vector<TLineSpan> lines;
    std::size_t start = 0;
    while (true) {
        if (!wordWrap || fits(start, size - start)) {
            lines.push_back({start, size - start});
            return lines;
        }
        std::optional<std::size_t> breakAt;
        for (std::size_t at = start + 1; at < size; ++at) {
            if (!isSpace(at)) continue;
            const bool fitsHere = fits(start, at - start);
            if (fitsHere || !breakAt) breakAt = at;
            if (!fitsHere) break;
        }
        if (!breakAt) {
            lines.push_back({start, size - start});
            return lines;
        }
        std::size_t end = *breakAt;
        while (end > start && isSpace(end - 1)) --end;
        lines.push_back({start, end - start});
        start = *breakAt;
        while (start < size && isSpace(start)) ++start;
        if (start == size) return lines;
    }
}
