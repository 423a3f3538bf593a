#include "app/process_end.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
int EndSignalPipe[2] = {-1, -1};

void WriteEndSignal(int) {
    const char signalled = 1;
    (void)!write(EndSignalPipe[1], &signalled, 1);
}

}  // namespace

void InstallEndSignalHandlers() {
    if (EndSignalPipe[0] >= 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, EndSignalPipe) != 0) return;
    struct sigaction action {};
    action.sa_handler = WriteEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        // A signal ignored by whoever started the program stays ignored, by Unix
        // convention: nohup's SIGHUP, a background job's SIGINT.
        struct sigaction inherited {};
        if (sigaction(signalNumber, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        sigaction(signalNumber, &action, nullptr);
    }
    // A display that went away makes the next write to its socket fail; the program
    // must then see the error and end with its plain line, not die of SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
}

void OnEndSignal(std::function<void()> quit) {
    if (EndSignalPipe[0] < 0) return;
    auto* notifier = new QSocketNotifier(EndSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        char signalled[16];
        (void)!read(EndSignalPipe[0], signalled, sizeof signalled);
        quit();
    });
}

void EndProcess(int exitCode) {
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    _exit(exitCode);
}
