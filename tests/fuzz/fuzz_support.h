// What both fuzz targets share: failing loudly, reading the input a byte at a
// time, and the raw state of the floating-point unit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

// The x87 control and status words and the SSE control and status register as they stand.
struct TFloatingPointState {
    std::uint16_t X87Control;
    std::uint16_t X87Status;
    std::uint32_t Mxcsr;
};

TFloatingPointState CurrentFloatingPointState();

// Loads the control settings, with the x87 and SSE flags given pending.
void LoadFloatingPointState(std::uint16_t x87Control, std::uint32_t mxcsr, std::uint16_t x87Flags);

// The decimal marks both targets try: the two common ones and multi-byte ones of two and three bytes.
inline constexpr const char* DecimalMarks[] = {",", ".", "\u066B", "\u2396"};
