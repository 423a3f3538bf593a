// Where a UTF-16 text may be cut without splitting a character: never between the
// halves of a surrogate pair, nor before a combining mark, joiner, variation selector
// or skin-tone modifier, which belong to the character before them.
//   IsCharacterBoundary(u"a\u0301b", 1) -> false     IsCharacterBoundary(u"a\u0301b", 2) -> true
//   IsCharacterBoundary(u"\U0001F600", 1) -> false   the text's start and end -> true
#pragma once

#include <cstddef>
#include <string_view>

bool IsCharacterBoundary(std::u16string_view text, std::size_t at);
