#include "ui/model/error_text.h"

#include <algorithm>

#include "numtext/unicode_text.h"

namespace {

constexpr std::size_t ShortenedHead = 1000, ShortenedTail = 999;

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
    if (IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
        return 0x10000 + ((static_cast<char32_t>(text[at]) - 0xD800) << 10) + (static_cast<char32_t>(text[at + 1]) - 0xDC00);
    }
    return text[at];
}

bool IsCharacterBoundary(std::u16string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return true;
    if (IsLowSurrogate(text[at]) && IsHighSurrogate(text[at - 1])) return false;
    return !ExtendsTheCharacterBefore(CodeAt(text, at));
}

}  // namespace

std::u16string BreakLongWords(std::u16string_view shown) {
    const auto isBlank = [](char16_t unit) { return unit == u' ' || unit == u'\n' || unit == u'\r' || unit == u'\t'; };
    std::u16string broken;
    broken.reserve(shown.size() + shown.size() / LongestUnbrokenWord);
    std::size_t wordLength = 0;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        if (isBlank(shown[at])) {
            wordLength = 0;
        } else {
            if (wordLength >= LongestUnbrokenWord && IsCharacterBoundary(shown, at)) {
                broken += u' ';
                wordLength = 0;
            }
            ++wordLength;
        }
        broken += shown[at];
    }
    return broken;
}

std::string ErrorBoxText(const std::string& message) {
    if (message.empty()) return message;
    // A character is at most four bytes; decoded, the last unit tells (a low surrogate is above '.').
    const std::size_t tail = message.size() < 4 ? 0 : message.size() - 4;
    const std::u16string lastCharacters = Utf16FromUtf8(std::string_view(message).substr(tail));
    return lastCharacters.back() > u'.' ? message + '.' : message;
}

std::u16string ShownErrorText(std::u16string_view whole) {
    if (whole.size() <= MaximumWholeErrorText) return std::u16string(whole);
    std::size_t head = ShortenedHead;
    while (!IsCharacterBoundary(whole, head)) --head;
    std::size_t tail = whole.size() - ShortenedTail;
    while (!IsCharacterBoundary(whole, tail)) ++tail;
    std::u16string shown(whole.substr(0, head));
    shown += u'…';
    shown += whole.substr(tail);
    return shown;
}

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

std::u16string ErrorBoxCopy(std::u16string_view caption, std::u16string_view whole, std::u16string_view button) {
    const std::u16string rule = u"---------------------------\n";
    std::u16string copy = rule;
    for (const std::u16string_view part : {caption, whole}) {
        copy.append(part);
        copy += u'\n';
        copy += rule;
    }
    copy.append(button);
    copy += u"   \n";
    copy += rule;
    return copy;
}
