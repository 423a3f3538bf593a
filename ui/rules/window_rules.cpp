/*
 * Works out the window title, the error text, label positions and focus order from plain values,
 * with no state kept between calls. The two text rules walk UTF-8 by whole characters through
 * DecodeAt, and the title is rebuilt with Encode.
 */
#include "window_rules.h"

#include <cstdint>

namespace {

// The code point that starts at `at`, and the byte after it.
char32_t DecodeAt(const std::string& text, std::size_t& at) {
    // `at` must be inside the text. The lead byte gives the number of bytes that follow, and the
    // mask drops its length bits: D0 90 gives 0x10, then 0x10 << 6 | 0x10 = 0x0410. Text that ends
    // inside a character stops the loop early.
    const auto byte = static_cast<unsigned char>(text[at++]);
    if (byte < 0x80) return byte;
    const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    char32_t code = byte & (0x3F >> extra);
    for (int i = 0; i < extra && at < text.size(); ++i) code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return code;
}

void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Latin and the Cyrillic letters of Ukrainian and Russian; others stay as they are.
char32_t LowerCase(char32_t code) {
    if (code >= U'A' && code <= U'Z') return code + 0x20;
    if (code >= 0x0410 && code <= 0x042F) return code + 0x20;  // А..Я
    if (code >= 0x0400 && code <= 0x040F) return code + 0x50;  // Ѐ..Џ: Є, І, Ї among them
    if (code == 0x0490) return 0x0491;                          // Ґ
    return code;
}

}  // namespace

std::string ApplicationTitle(const std::string& programFile) {
    const std::size_t slash = programFile.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? programFile : programFile.substr(slash + 1);
    const std::string stem = name.substr(0, name.find('.'));
    std::string title;
    for (std::size_t at = 0; at < stem.size();) {
        // Taken before DecodeAt moves `at` on.
        const bool first = at == 0;
        const char32_t code = DecodeAt(stem, at);
        Encode(first ? code : LowerCase(code), title);
    }
    return title;
}

std::string ErrorBoxText(const std::string& message) {
    if (message.empty()) return message;
    // Steps back over continuation bytes to the last character's lead byte, so a multi-byte letter
    // is judged by its code.
    std::size_t last = message.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(message[last]) & 0xC0) == 0x80) --last;
    std::size_t at = last;
    // A message ending in '?' (0x3F) gets a full stop, one ending in '!' (0x21) does not.
    return DecodeAt(message, at) > U'.' ? message + '.' : message;
}

TPoint FieldLabelPlace(const TBox& field, const TExtent& label) {
    constexpr int Spacing = 3;
    return {field.Left - label.Width - Spacing, field.Top + (field.Height - label.Height) / 2};
}

std::optional<int> NextInTabOrder(std::optional<int> current, int count, const std::function<bool(int)>& canTakeFocus,
                                  bool forward) {
    if (count <= 0) return std::nullopt;
    const int from = current ? *current : (forward ? -1 : count);
    for (int step = 1; step <= count; ++step) {
        // Adding count before the second remainder keeps a backward step from going negative: from
        // 0 of 5, -1 becomes 4. The last step comes back to the current control, which is returned
        // if it alone can take the focus.
        const int index = ((from + (forward ? step : -step)) % count + count) % count;
        if (canTakeFocus(index)) return index;
    }
    return std::nullopt;
}
