#include "app/x11_start_guard.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstddef>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Everything the fault handler reads is set before it is installed: it only calls
// what is safe in a signal handler.
char Line[2048];
std::size_t LineLength = 0;
std::atomic<bool>* Ending = nullptr;
int DisplayNumber = -1;
int HighestDescriptor = 1024;
struct sigaction PreviousFaultAction;
bool Armed = false;

[[noreturn]] void WriteLineAndEnd() {
    if (Ending->exchange(true)) {
        for (;;) pause();
    }
    std::size_t written = 0;
    while (written < LineLength) {
        const ssize_t now = write(STDERR_FILENO, Line + written, LineLength - written);
        if (now <= 0) break;
        written += static_cast<std::size_t>(now);
    }
    _exit(1);
}

// DISPLAY's display number: ":5", "unix:5.0", "localhost:12", "[::1]:7"; -1 when it names none.
int DisplayNumberOf(const char* display) {
    if (display == nullptr) return -1;
    const char* colon = std::strrchr(display, ':');
    if (colon == nullptr || colon[1] < '0' || colon[1] > '9') return -1;
    long number = 0;
    for (const char* digit = colon + 1; *digit >= '0' && *digit <= '9' && number < 100000; ++digit) {
        number = number * 10 + (*digit - '0');
    }
    return number < 100000 ? static_cast<int>(number) : -1;
}

// The X server's socket for the display: "/tmp/.X11-unix/X5" (a path or the abstract
// name), or TCP port 6000 + 5.
bool IsTheDisplaysServer(const sockaddr_storage& peer, socklen_t length) {
    if (peer.ss_family == AF_INET || peer.ss_family == AF_INET6) {
        const in_port_t port = peer.ss_family == AF_INET ? reinterpret_cast<const sockaddr_in&>(peer).sin_port
                                                         : reinterpret_cast<const sockaddr_in6&>(peer).sin6_port;
        return ntohs(port) == 6000 + DisplayNumber;
    }
    if (peer.ss_family != AF_UNIX) return false;
    if (length <= offsetof(sockaddr_un, sun_path)) return false;  // unnamed
    const auto& unixPeer = reinterpret_cast<const sockaddr_un&>(peer);
    const std::size_t pathLength = length - offsetof(sockaddr_un, sun_path);
    if (pathLength == 0 || pathLength > sizeof unixPeer.sun_path) return false;
    char expected[32];
    std::size_t expectedLength = 0;
    for (const char* part = "/.X11-unix/X"; *part != '\0'; ++part) expected[expectedLength++] = *part;
    char digits[8];
    std::size_t digitCount = 0;
    for (int number = DisplayNumber; digitCount == 0 || number > 0; number /= 10) digits[digitCount++] = char('0' + number % 10);
    while (digitCount > 0) expected[expectedLength++] = digits[--digitCount];
    // A path ends at its terminator; an abstract name (leading NUL) at the length.
    std::size_t end = pathLength;
    if (unixPeer.sun_path[0] != '\0') end = strnlen(unixPeer.sun_path, pathLength);
    return end >= expectedLength && std::memcmp(unixPeer.sun_path + end - expectedLength, expected, expectedLength) == 0;
}

bool TheDisplaysConnectionHungUp() {
    for (int descriptor = 0; descriptor <= HighestDescriptor; ++descriptor) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        if (!IsTheDisplaysServer(peer, length)) continue;
        pollfd state{descriptor, POLLRDHUP, 0};
        if (poll(&state, 1, 0) == 1 && (state.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0) return true;
    }
    return false;
}

void OnFault(int, siginfo_t*, void*) {
    if (TheDisplaysConnectionHungUp()) WriteLineAndEnd();
    // Not the display: the fault is a genuine one. The handler before takes it when
    // the faulting instruction runs again (the default one: the crash and its core).
    sigaction(SIGSEGV, &PreviousFaultAction, nullptr);
    Armed = false;
}

int OnXlibInputOutputError(void*) { WriteLineAndEnd(); }

// The X library is loaded the way Qt's xcb plug-in will load it, so its handler is in
// place before the first connection; a system without it has no X11 to guard.
void SetXlibInputOutputErrorHandler() {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
    if (xlib == nullptr) return;
    using THandler = int (*)(void*);
    using TSetHandler = THandler (*)(THandler);
    const auto setHandler = reinterpret_cast<TSetHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    if (setHandler != nullptr) setHandler(OnXlibInputOutputError);
}

}  // namespace

void ArmX11StartGuard(const std::string& line, std::atomic<bool>& ending) {
    Ending = &ending;
    LineLength = std::min(line.size(), sizeof Line);
    std::memcpy(Line, line.data(), LineLength);
    DisplayNumber = DisplayNumberOf(std::getenv("DISPLAY"));
    // Platforms asked for by name with no xcb among them ("wayland") make no X11 connection.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool otherPlatform = platform != nullptr && *platform != '\0' && std::strstr(platform, "xcb") == nullptr;
    if (DisplayNumber < 0 || otherPlatform) return;
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur != RLIM_INFINITY) {
        HighestDescriptor = static_cast<int>(std::min<rlim_t>(descriptors.rlim_cur, 65536)) - 1;
    }
    SetXlibInputOutputErrorHandler();
    struct sigaction onFault{};
    onFault.sa_sigaction = OnFault;
    onFault.sa_flags = SA_SIGINFO;
    sigemptyset(&onFault.sa_mask);
    Armed = sigaction(SIGSEGV, &onFault, &PreviousFaultAction) == 0;
}

void DisarmX11StartGuard() {
    if (!Armed) return;
    sigaction(SIGSEGV, &PreviousFaultAction, nullptr);
    Armed = false;
}
