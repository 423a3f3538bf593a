/*
 * Reports a broken property and aborts, cuts pieces off the front of the fuzz input, and hands out
 * one shared C locale.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void Fail(const std::string& property, const std::string& text) {
    std::fprintf(stderr, "\nPROPERTY BROKEN: %s\ntext (%zu bytes): '", property.c_str(), text.size());
    for (const char c : text.substr(0, 400)) {
        // Where char is signed, bytes from 0x80 up would otherwise be negative and fail to print
        // as two hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            std::fputc(byte, stderr);
        } else {
            std::fprintf(stderr, "\\x%02X", byte);
        }
    }
    std::fprintf(stderr, "%s'\n", text.size() > 400 ? "..." : "");
    std::abort();
}

std::string TInputReader::Take(std::size_t count) {
    // Past the end the result is shorter than count, not padded as in Byte.
    if (count > Size) count = Size;
    std::string taken(reinterpret_cast<const char*>(Data), count);
    Data += count;
    Size -= count;
    return taken;
}

locale_t CLocale() {
    // Created on the first call and kept for the whole run.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}
