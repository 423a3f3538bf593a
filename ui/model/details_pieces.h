// The error box's whole text cut into the paragraphs of its details view.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The whole text as the paragraphs of a details view whose toolkit lays out one
// paragraph in time that grows with the square of its length (Qt: 10^5 units 1.6 s,
// 10^6 86 s): a paragraph ends at each line feed, which belongs to neither, and a
// longer line is cut at the last character boundary within DetailsParagraphUnits.
// Each piece is where it stands in the text, so a selection maps back to the text.
//   DetailsPieces(u"ab\ncd") -> {{0, 2}, {3, 2}}
//   DetailsPieces(2,500 digits) -> {{0, 1000}, {1000, 1000}, {2000, 500}}
inline constexpr std::size_t DetailsParagraphUnits = 1000;
struct TTextPiece {
    std::size_t Start, Length;

    friend bool operator==(const TTextPiece&, const TTextPiece&) = default;
};
std::vector<TTextPiece> DetailsPieces(std::u16string_view whole);
