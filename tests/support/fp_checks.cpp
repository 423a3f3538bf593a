/*
 * Reads the current x87 and SSE registers and turns them into test results, either against the
 * run's fixed settings or against a given snapshot; a failure prints the registers in hex.
 */
#include "fp_checks.h"

#include <ios>
#include <sstream>

namespace {

// Bits 0, 2 and 3 (1 + 4 + 8), at the same positions in the x87 status word and in MXCSR.
constexpr unsigned ErrorFlags = 0x0D;  // invalid operation, division by zero, overflow
constexpr unsigned FlagBits = 0x3F;

std::string Describe(const TFloatingPointRegisters& registers) {
    std::ostringstream text;
    text << std::hex << "x87 control " << registers.X87Control << ", x87 status " << registers.X87Status
         << ", mxcsr " << registers.Mxcsr;
    return text.str();
}

}  // namespace

::testing::AssertionResult FloatingPointEnvironmentIsSound() {
    const TFloatingPointRegisters now = CurrentFloatingPointRegisters();
    if (now.X87Control != RunX87ControlWord || (now.Mxcsr & ~FlagBits) != RunSseControl) {
        return ::testing::AssertionFailure() << "control settings are not the run's: " << Describe(now);
    }
    if ((now.X87Status & ErrorFlags) != 0 || (now.Mxcsr & ErrorFlags) != 0) {
        return ::testing::AssertionFailure() << "error flags pending: " << Describe(now);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult FloatingPointEnvironmentIs(const TFloatingPointRegisters& expected) {
    const TFloatingPointRegisters now = CurrentFloatingPointRegisters();
    // Only the six flags of the x87 status count: 0x3820 and 0x0020 agree, though their stack tops
    // differ. MXCSR holds control and flags together and is compared whole.
    if (now.X87Control == expected.X87Control && (now.X87Status & FlagBits) == (expected.X87Status & FlagBits) &&
        now.Mxcsr == expected.Mxcsr) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Describe(now) << " instead of " << Describe(expected);
}
