// The floating-point environment of the whole run: round to nearest with ties
// to even, 64-bit significand precision on the x87 unit, every exception
// masked (range faults are found by the values, never by signals) and no flags
// pending. The error handler calls ResetFloatingPointEnvironment before it
// shows an error, so the next action computes normally.
#pragma once

void ResetFloatingPointEnvironment();

// True when the control settings are those of the run and no flag is pending.
bool IsStartupFloatingPointEnvironment();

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
};
