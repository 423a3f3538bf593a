#include "ui/model/application_title.h"

#include "numtext/unicode_text.h"

namespace {

// Latin and the Cyrillic letters of Ukrainian and Russian; others stay as they are.
char16_t LowerCase(char16_t code) {
    if (code >= u'A' && code <= u'Z') return static_cast<char16_t>(code + 0x20);
    if (code >= 0x0410 && code <= 0x042F) return static_cast<char16_t>(code + 0x20);  // А..Я
    if (code >= 0x0400 && code <= 0x040F) return static_cast<char16_t>(code + 0x50);  // Ѐ..Џ: Є, І, Ї among them
    if (code == 0x0490) return 0x0491;                                                 // Ґ
    return code;
}

}  // namespace

std::string ApplicationTitle(const std::string& programFile) {
    const std::size_t slash = programFile.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? programFile : programFile.substr(slash + 1);
    std::u16string title = Utf16FromUtf8(name.substr(0, name.find('.')));
    for (std::size_t at = 1; at < title.size(); ++at) title[at] = LowerCase(title[at]);
    return Utf8FromUtf16(title);
}
