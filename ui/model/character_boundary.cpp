/*
 * Tells whether a UTF-16 text may be cut at an index, looking only at the unit there and its
 * direct neighbours. An index inside a surrogate pair is refused first; otherwise the code point
 * starting there is decoded and looked up among the ranges that extend the character before.
 */
#include "ui/model/character_boundary.h"

namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Characters that belong to the one before them: combining marks, joiners,
// variation selectors and skin-tone modifiers.
bool ExtendsTheCharacterBefore(char32_t code) {
    struct TRange {
        char32_t First, Last;
    };
    constexpr TRange Extenders[] = {
        {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
        {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
        {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF},
        {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
    };
    for (const TRange& range : Extenders) {
        if (code >= range.First && code <= range.Last) return true;
    }
    return false;
}

char32_t CodeAt(std::u16string_view text, std::size_t at) {
    // An unpaired surrogate is returned as it stands. The pair D83C DFFB gives 0x10000 + (0x3C <<
    // 10) + 0x3FB = 0x1F3FB, which the table holds.
    if (IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
        return 0x10000 + ((static_cast<char32_t>(text[at]) - 0xD800) << 10) + (static_cast<char32_t>(text[at + 1]) - 0xDC00);
    }
    return text[at];
}

}  // namespace

bool IsCharacterBoundary(std::u16string_view text, std::size_t at) {
    // Must come first: the lines below read text[at] and text[at - 1].
    if (at == 0 || at >= text.size()) return true;
    if (IsLowSurrogate(text[at]) && IsHighSurrogate(text[at - 1])) return false;
    return !ExtendsTheCharacterBefore(CodeAt(text, at));
}
