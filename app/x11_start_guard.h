// Qt's X11 set-up, guarded against the X server going away in the middle of it.
//
// The X library's own I/O error handler prints its words ("X connection to :5
// broken (explicit kill or server shutdown).") and exits; Qt 6.4's xcb set-up reads
// the replies of a connection that broke without looking (a NULL atom reply, a NULL
// screen property) and crashes with SIGSEGV. While the guard is armed:
//   - the X library's I/O errors write `line` and end the process with exit code 1;
//   - a segmentation fault does the same only when a socket connected to DISPLAY's
//     X server has hung up; any other fault is handed to the handler that was there
//     before (the default one: a crash with its core; a sanitizer's report), so no
//     genuine crash is ever hidden.
// Qt puts its own I/O error handler in place once it holds the display, which says
// "The X11 connection broke" and is ended by the message handler.
#pragma once

#include <atomic>
#include <string>

// `ending` is claimed before the line is written, so that a second thread finding the
// connection gone at the same moment writes nothing.
void ArmX11StartGuard(const std::string& line, std::atomic<bool>& ending);
void DisarmX11StartGuard();
