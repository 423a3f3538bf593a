/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Towards UTF-16, the decoder
 * shares the caller's byte index and moves it past what it consumed; towards UTF-8, surrogate
 * pairs are joined before encoding. Broken input doesn't stop a conversion: it yields a
 * replacement character and reading goes on.
 */
#include "numtext/unicode_text.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Checks nothing itself: the caller must have replaced lone surrogates.
void AppendUtf8(char32_t code, std::string& out) {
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

// The code point of a well-formed sequence at `at`, moving past it; U+FFFD past one
// byte for anything else.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    // 0xC0 and 0xC1 could only start over-long forms, and leads above 0xF4 only codes past
    // 0x10FFFF, so they count as broken.
    const int extra = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : 0;
    if (extra == 0 || at + static_cast<std::size_t>(extra) > text.size()) return Replacement;
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes.
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    if (code < Least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Replacement;
    // Moved only on success, so after a failure the bytes behind the lead are read afresh: E2 82
    // 41 gives U+FFFD twice, then 'A'.
    at += static_cast<std::size_t>(extra);
    return code;
}

}  // namespace

// In bulk: a refused paste of 10^6 ASCII characters is one pass of plain copies.
std::size_t WriteUtf16FromUtf8(std::string_view text, char16_t* out) {
    std::size_t written = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            out[written++] = lead;
            ++at;
            continue;
        }
        const char32_t code = DecodeUtf8(text, at);
        if (code < 0x10000) {
            out[written++] = static_cast<char16_t>(code);
        } else {
            // U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
            out[written++] = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out[written++] = static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return written;
}

std::u16string Utf16FromUtf8(std::string_view text) {
    // Sized for the worst case, one unit a byte, then cut to the units written.
    std::u16string out(text.size(), u'\0');
    out.resize(WriteUtf16FromUtf8(text, out.data()));
    return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    // Three bytes a unit is the most: a surrogate pair takes four for its two units.
    out.reserve(text.size() * 3);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        char32_t code = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
            code = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(text[++at]) - 0xDC00);
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            code = Replacement;
        }
        AppendUtf8(code, out);
    }
    return out;
}
