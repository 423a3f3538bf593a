#include "numtext/fp_environment.h"

#include <cfenv>
#include <fpu_control.h>
#include <xmmintrin.h>

namespace {

// x87: every exception masked, 64-bit significand, round to nearest.
constexpr fpu_control_t RunX87Control = _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM |
                                        _FPU_MASK_UM | _FPU_MASK_PM | _FPU_EXTENDED | _FPU_RC_NEAREST |
                                        0x40;  // bit 6 reads as set on every x87
// SSE: every exception masked, round to nearest, no flush-to-zero.
constexpr unsigned int RunSseControl = 0x1F80;
constexpr unsigned int SseFlagBits = 0x3F;

fpu_control_t CurrentX87Control() {
    fpu_control_t control;
    _FPU_GETCW(control);
    return control;
}

void SetControls(fpu_control_t x87Control, unsigned int sseControl) {
    _FPU_SETCW(x87Control);
    _mm_setcsr(sseControl);
}

}  // namespace

void ResetFloatingPointEnvironment() {
    std::feclearexcept(FE_ALL_EXCEPT);
    SetControls(RunX87Control, RunSseControl);
}

bool IsStartupFloatingPointEnvironment() {
    return CurrentX87Control() == RunX87Control && (_mm_getcsr() & ~SseFlagBits) == RunSseControl &&
           std::fetestexcept(FE_ALL_EXCEPT) == 0;
}

TFloatingPointScope::TFloatingPointScope()
    : SavedX87Control(CurrentX87Control()), SavedSseControl(_mm_getcsr() & ~SseFlagBits) {
    // Flags must go before the masks change, or an unmasked pending flag would trap.
    std::feclearexcept(FE_ALL_EXCEPT);
    SetControls(RunX87Control, RunSseControl);
}

TFloatingPointScope::~TFloatingPointScope() {
    std::feclearexcept(FE_ALL_EXCEPT);
    SetControls(SavedX87Control, SavedSseControl);
}

bool TFloatingPointScope::Overflowed() const { return std::fetestexcept(FE_OVERFLOW) != 0; }
