#include "ui/model/details_pieces.h"

#include <algorithm>

#include "ui/model/character_boundary.h"

std::vector<TTextPiece> DetailsPieces(std::u16string_view whole) {
    std::vector<TTextPiece> pieces;
    std::size_t start = 0;
    // Each line end is looked for once: a long line's later pieces reuse it.
    std::size_t lineEnd = std::min(whole.find(u'\n'), whole.size());
    while (true) {
        if (start > lineEnd) lineEnd = std::min(whole.find(u'\n', start), whole.size());
        std::size_t end = std::min(lineEnd, start + DetailsParagraphUnits);
        if (end < lineEnd) {
            std::size_t cut = end;
            while (cut > start && !IsCharacterBoundary(whole, cut)) --cut;
            if (cut > start) end = cut;  // a character longer than a paragraph is cut inside
        }
        pieces.push_back({start, end - start});
        if (end == whole.size()) break;
        start = end == lineEnd ? end + 1 : end;
    }
    return pieces;
}
