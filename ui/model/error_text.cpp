/*
 * Turns a UTF-8 error message into the UTF-16 texts of the error box. ErrorBoxRoom sizes the
 * buffer that WriteErrorBoxText fills, and ErrorBoxWords trims its string to the returned count
 * before ShownErrorText shortens it for the screen.
 */
#include "ui/model/error_text.h"

#include "numtext/unicode_text.h"
#include "ui/model/character_boundary.h"

namespace {

constexpr std::size_t ShortenedHead = 1000, ShortenedTail = 999;

bool TakesFullStop(const std::string& message) {
    if (message.empty()) return false;
    // A character is at most four bytes; decoded, the last unit tells (a low surrogate is above '.').
    const std::size_t tail = message.size() < 4 ? 0 : message.size() - 4;
    // The slice may start inside a character, which does not matter because only the last unit is
    // read.
    return Utf16FromUtf8(std::string_view(message).substr(tail)).back() > u'.';
}

}  // namespace

// Valid UTF-8 never decodes to more UTF-16 units than it has bytes; the extra unit is for the full
// stop.
std::size_t ErrorBoxRoom(const std::string& message) { return message.size() + 1; }

std::size_t WriteErrorBoxText(const std::string& message, char16_t* room) {
    std::size_t written = WriteUtf16FromUtf8(message, room);
    if (TakesFullStop(message)) room[written++] = u'.';
    return written;
}

std::u16string ShownErrorText(std::u16string_view whole) {
    if (whole.size() <= MaximumWholeErrorText) return std::u16string(whole);
    // The result stays within the limit: 1,000 + 1 + 999 = 2,000 units, and moving the cuts inward
    // only shortens it.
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
    TErrorBoxWords words{std::u16string(ErrorBoxRoom(message), u'\0'), {}};
    words.Whole.resize(WriteErrorBoxText(message, words.Whole.data()));
    words.Shown = ShownErrorText(words.Whole);
    return words;
}
