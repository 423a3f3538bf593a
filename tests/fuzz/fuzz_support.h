// What both fuzz targets share: failing loudly, reading the input a byte at a
// time, the state of the floating-point unit, and the C library's C locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <locale.h>
#include <string>

#include "numtext/fp_environment.h"

// Prints the broken property with the text involved and aborts, which libFuzzer reports as a finding.
[[noreturn]] void Fail(const std::string& property, const std::string& text);

inline void Expect(bool holds, const char* property, const std::string& text) {
    if (!holds) Fail(property, text);
}

// The input taken from the front; zero bytes once it runs out.
class TInputReader {
public:
    TInputReader(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}
    std::uint8_t Byte() {
        if (Size == 0) return 0;
        --Size;
        return *Data++;
    }
    std::string Rest() { return Take(Size); }
    std::string Take(std::size_t count);

private:
    const std::uint8_t* Data;
    std::size_t Size;
};

// The run's control settings with no flag pending, as ResetFloatingPointEnvironment leaves them.
inline bool IsResetFloatingPointEnvironment() {
    const TFloatingPointRegisters now = CurrentFloatingPointRegisters();
    return now.X87Control == RunX87ControlWord && (now.X87Status & 0x3F) == 0 && now.Mxcsr == RunSseControl;
}

// The C locale, for the C library's own conversions that the targets compare with.
locale_t CLocale();

// The decimal marks both targets try: the two common ones and multi-byte ones of two and three bytes.
inline constexpr const char* DecimalMarks[] = {",", ".", "\u066B", "\u2396"};
