// How the process ends. SIGTERM, SIGHUP and SIGINT (the session ending it, the
// user interrupting it) end the program in order with exit code 0 from before the
// first constructor runs: a signal that comes before the event loop runs is kept
// and acted on as soon as it does. One of them that the program was started with
// ignored (nohup, a background job) stays ignored. Once the loop has returned, the process ends at
// once with the program's exit code, without taking down the window system's
// connection piece by piece: the program keeps no files, so nothing is lost, and
// a platform plug-in that could wait there for ever (Wayland's event thread) is
// never asked to.
#pragma once

#include <functional>

// The first thing the program does (from the executable's .preinit_array, before
// any library's constructors); a second call does nothing. SIGPIPE is ignored too:
// a write to the socket of a display that went away fails, and the program ends
// by its lost-display rule.
void InstallEndSignalHandlers();

// Once the application's event loop exists: `quit` runs in the loop for every end
// signal, those that came before included.
void OnEndSignal(std::function<void()> quit);

// Ends the process with the code; in a leak-checking build the leak check runs
// first, on what the program still holds.
[[noreturn]] void EndProcess(int exitCode);
