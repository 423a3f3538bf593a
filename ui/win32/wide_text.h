// Texts at the system's calls: UTF-16 there, UTF-8 inside the program.
#pragma once

#include <string>
#include <string_view>
#include <windows.h>

#include "numtext/unicode_text.h"

inline std::wstring Wide(std::string_view text) {
    const std::u16string wide = Utf16FromUtf8(text);
    return {wide.begin(), wide.end()};
}

inline std::string Utf8(std::wstring_view text) {
    return Utf8FromUtf16({reinterpret_cast<const char16_t*>(text.data()), text.size()});
}

inline std::wstring WindowText(HWND window) {
    // The length leaves out the terminating null, so one more is reserved for it; the resize then
    // cuts the text to the count really copied. "Total" takes a buffer of 6 and ends with 5; an
    // empty text ends with 0.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
