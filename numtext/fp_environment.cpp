#include "numtext/fp_environment.h"

#include <xmmintrin.h>

namespace {

// x87: every exception masked (bits 0-5), 64-bit significand (bits 8-9 set), round
// to nearest (bits 10-11 clear); bit 6 reads as set on every x87. The instructions
// are the processor's, so this works alike under Linux and Windows.
constexpr unsigned short X87ExceptionMasks = 0x3F;
constexpr unsigned short X87ExtendedPrecision = 0x300;
constexpr unsigned short X87AlwaysSet = 0x40;
constexpr unsigned short RunX87Control = X87ExceptionMasks | X87ExtendedPrecision | X87AlwaysSet;
static_assert(RunX87Control == RunX87ControlWord);
constexpr unsigned int SseFlagBits = 0x3F;
constexpr unsigned short X87FlagBits = 0x3F;

unsigned short CurrentX87Control() {
    unsigned short control;
    __asm__ __volatile__("fnstcw %0" : "=m"(control));
    return control;
}

void LoadX87Control(unsigned short control) { __asm__ __volatile__("fldcw %0" : : "m"(control)); }

unsigned short CurrentX87Status() {
    unsigned short status;
    __asm__ __volatile__("fnstsw %0" : "=am"(status));
    return status;
}

// The 28-byte environment that fnstenv writes and fldenv reads (32-bit protected mode layout).
struct X87Environment {
    unsigned short ControlWord, Unused1;
    unsigned short StatusWord, Unused2;
    unsigned int Rest[5];
};

X87Environment CurrentX87Environment() {
    X87Environment environment;
    __asm__ __volatile__("fnstenv %0" : "=m"(environment));
    return environment;
}

void LoadX87Environment(const X87Environment& environment) { __asm__ __volatile__("fldenv %0" : : "m"(environment)); }

// Every instruction here is slow on some machines (fldcw most of all), so each
// runs only when it changes something.
void ClearFlags() {
    if ((CurrentX87Status() & X87FlagBits) != 0) __asm__ __volatile__("fnclex" ::: "memory");
    if (const unsigned int sse = _mm_getcsr(); (sse & SseFlagBits) != 0) _mm_setcsr(sse & ~SseFlagBits);
}

void SetControls(unsigned short x87Control, unsigned int sseControl) {
    if (CurrentX87Control() != x87Control) LoadX87Control(x87Control);
    if ((_mm_getcsr() & ~SseFlagBits) != sseControl) _mm_setcsr(sseControl);
}

}  // namespace

void ResetFloatingPointEnvironment() {
    ClearFlags();
    SetControls(RunX87Control, RunSseControl);
}

TFloatingPointRegisters CurrentFloatingPointRegisters() {
    return {static_cast<std::uint16_t>(CurrentX87Control()), CurrentX87Status(), _mm_getcsr()};
}

void LoadFloatingPointRegisters(std::uint16_t x87Control, std::uint32_t mxcsr, std::uint16_t x87Flags) {
    X87Environment environment = CurrentX87Environment();
    environment.ControlWord = x87Control;
    environment.StatusWord = static_cast<unsigned short>((environment.StatusWord & ~X87FlagBits) | (x87Flags & X87FlagBits));
    LoadX87Environment(environment);
    _mm_setcsr(mxcsr);
}

// Flags go before the masks change, or an unmasked pending flag would trap.
TFloatingPointScope::TFloatingPointScope()
    : SavedX87Control(CurrentX87Control()),
      SavedSseControl(_mm_getcsr()),
      SavedX87Flags(static_cast<unsigned short>(CurrentX87Status() & X87FlagBits)),
      ControlsChanged(SavedX87Control != RunX87Control || (SavedSseControl & ~SseFlagBits) != RunSseControl) {
    if (ControlsChanged) ResetFloatingPointEnvironment();
}

// The common case keeps the caller's controls: then only flags raised inside and not
// pending before need to go, and a flag that was pending already (the inexact flag, in
// the running program) needs nothing at all.
TFloatingPointScope::~TFloatingPointScope() {
    if (!ControlsChanged) {
        const auto raised = static_cast<unsigned short>(CurrentX87Status() & X87FlagBits & ~SavedX87Flags);
        if (raised != 0) {
            if (SavedX87Flags == 0) {
                __asm__ __volatile__("fnclex" ::: "memory");
            } else {
                X87Environment environment = CurrentX87Environment();
                environment.StatusWord =
                    static_cast<unsigned short>((environment.StatusWord & ~X87FlagBits) | SavedX87Flags);
                LoadX87Environment(environment);
            }
        }
        if ((_mm_getcsr() & SseFlagBits & ~SavedSseControl) != 0) _mm_setcsr(SavedSseControl);
        return;
    }
    ClearFlags();
    SetControls(SavedX87Control, SavedSseControl & ~SseFlagBits);
    if ((SavedSseControl & SseFlagBits) != 0) _mm_setcsr(SavedSseControl);
    // The x87 flags can only be set back through its whole environment; rare, so the cost is fine.
    if (SavedX87Flags != 0) {
        X87Environment environment = CurrentX87Environment();
        environment.StatusWord = static_cast<unsigned short>(environment.StatusWord | SavedX87Flags);
        LoadX87Environment(environment);
    }
}
