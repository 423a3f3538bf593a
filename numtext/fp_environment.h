// The floating-point environment of the whole run: round to nearest with ties
// to even, 64-bit significand precision on the x87 unit, every exception
// masked (range faults are found by the values, never by signals) and no flags
// pending. The error handler calls ResetFloatingPointEnvironment before it
// shows an error, so the next action computes normally.
#pragma once

#include <cstdint>

// The x87 control word and the SSE control bits of the run.
inline constexpr std::uint16_t RunX87ControlWord = 0x037F;
inline constexpr std::uint32_t RunSseControl = 0x1F80;

void ResetFloatingPointEnvironment();

// The registers as they stand: x87 control and status words, SSE control and status.
struct TFloatingPointRegisters {
    std::uint16_t X87Control;
    std::uint16_t X87Status;
    std::uint32_t Mxcsr;
};

TFloatingPointRegisters CurrentFloatingPointRegisters();

// Loads the control settings, with the x87 flags given pending (and the SSE flags
// that mxcsr holds). Flags go pending only safely where their exceptions are masked.
void LoadFloatingPointRegisters(std::uint16_t x87Control, std::uint32_t mxcsr, std::uint16_t x87Flags);

// Within its lifetime: round to nearest, extended precision, every exception
// masked. On leaving, the environment is exactly as found on entry: its control
// settings and the flags that were pending then, none raised inside the scope.
class TFloatingPointScope {
public:
    TFloatingPointScope();
    ~TFloatingPointScope();
    TFloatingPointScope(const TFloatingPointScope&) = delete;
    TFloatingPointScope& operator=(const TFloatingPointScope&) = delete;

private:
    unsigned short SavedX87Control;
    unsigned int SavedSseControl;  // flag bits included
    unsigned short SavedX87Flags;
    bool ControlsChanged;
};
