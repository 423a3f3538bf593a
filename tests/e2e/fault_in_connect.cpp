// Preloaded into the program by display_cut.sh: reading the first reply to an
// InternAtom request, while the toolkit sets its X11 connection up, faults as a
// NULL reply read would, on a connection that is alive. The program's guard must
// leave such a fault a crash.
#include <dlfcn.h>

namespace {
void* volatile Nowhere = nullptr;
}

extern "C" void* xcb_intern_atom_reply(void* connection, unsigned int cookie, void** error) {
    *static_cast<volatile int*>(Nowhere) = 1;
    using TReply = void* (*)(void*, unsigned int, void**);
    const auto real = reinterpret_cast<TReply>(dlsym(RTLD_NEXT, "xcb_intern_atom_reply"));
    return real(connection, cookie, error);
}
