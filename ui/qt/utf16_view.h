// A QString's UTF-16 units as the window model takes them, without a copy (valid
// while the string is).
//   Utf16View(QStringLiteral("Ціна")) -> u"Ціна"
#pragma once

#include <QString>
#include <string_view>

inline std::u16string_view Utf16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
