#include "ui/model/error_text.h"

#include "numtext/unicode_text.h"
#include "ui/model/character_boundary.h"

namespace {

constexpr std::size_t ShortenedHead = 1000, ShortenedTail = 999;

}  // namespace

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

TErrorBoxWords ErrorBoxWords(const std::string& message) {
    TErrorBoxWords words{Utf16FromUtf8(ErrorBoxText(message)), {}};
    words.Shown = ShownErrorText(words.Whole);
    return words;
}
