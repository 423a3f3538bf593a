#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void Fail(const std::string& property, const std::string& text) {
    std::fprintf(stderr, "\nPROPERTY BROKEN: %s\ntext (%zu bytes): '", property.c_str(), text.size());
    for (const char c : text.substr(0, 400)) {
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
    if (count > Size) count = Size;
    std::string taken(reinterpret_cast<const char*>(Data), count);
    Data += count;
    Size -= count;
    return taken;
}

TFloatingPointState CurrentFloatingPointState() {
    TFloatingPointState state;
    __asm__ __volatile__("fnstcw %0" : "=m"(state.X87Control));
    __asm__ __volatile__("fnstsw %0" : "=am"(state.X87Status));
    __asm__ __volatile__("stmxcsr %0" : "=m"(state.Mxcsr));
    return state;
}

void LoadFloatingPointState(std::uint16_t x87Control, std::uint32_t mxcsr, std::uint16_t x87Flags) {
    // The x87 environment image: control, status and tag words, each in a 32-bit slot.
    std::uint32_t environment[7];
    __asm__ __volatile__("fnstenv %0" : "=m"(environment));
    environment[0] = x87Control;
    environment[1] = (environment[1] & ~0x3Fu) | (x87Flags & 0x3Fu);
    __asm__ __volatile__("fldenv %0" : : "m"(environment));
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr));
}
