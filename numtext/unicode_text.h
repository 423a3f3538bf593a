// UTF-8 and UTF-16, the program's texts inside and the window systems' texts at
// their calls. What is no character in its encoding (a lone surrogate, a broken
// or over-long byte sequence) becomes U+FFFD, as the systems' own conversions do.
//
//   Utf16FromUtf8("Ціна") -> u"Ціна"        Utf8FromUtf16(u"\U0001F600") -> "\xF0\x9F\x98\x80"
//   Utf8FromUtf16(u"a\xD800") -> "a\xEF\xBF\xBD"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

std::u16string Utf16FromUtf8(std::string_view text);
// The same written into `room` of text.size() units (a unit a byte is the most it
// takes), for a string of a window's own; gives the units written.
//   WriteUtf16FromUtf8("Ціна", room) -> 4, room starting u"Ціна"
std::size_t WriteUtf16FromUtf8(std::string_view text, char16_t* room);
std::string Utf8FromUtf16(std::u16string_view text);
