/*
 * Copies the text unit by unit while counting the current word's length, and slips in a blank
 * where the count is full.
 */
#include "ui/model/long_word_breaks.h"

#include "ui/model/character_boundary.h"

std::u16string BreakLongWords(std::u16string_view shown) {
    const auto isBlank = [](char16_t unit) { return unit == u' ' || unit == u'\n' || unit == u'\r' || unit == u'\t'; };
    std::u16string broken;
    broken.reserve(shown.size() + shown.size() / LongestUnbrokenWord);
    std::size_t wordLength = 0;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        if (isBlank(shown[at])) {
            wordLength = 0;
        } else {
            // The count may pass the limit: inside a character the blank waits for the next
            // boundary.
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
