// A start without a reachable window system, or a window system lost during the
// run, ends with one plain line on standard error and exit code 1 instead of
// Qt's abort (exit code 134, a core file, and a hint to reinstall).
//
// The line names the display that was tried and keeps Qt's own detail:
//   sales: не вдалося відкрити вікно: немає з'єднання з дисплеєм (DISPLAY=":5",
//   WAYLAND_DISPLAY не задано; could not connect to display :5)
// (one line in the real output).
#pragma once

// Before the application object is created: installs the message handler that
// holds back Qt's start-up messages and turns its fatal one into the line above,
// and guards Qt's X11 set-up (x11_start_guard.h) until DisplayReached.
void ReportDisplayFailuresPlainly(const char* programName);

// Once the application object exists: a Wayland compositor that failed the
// connection or offers no surfaces ends the program by the line above; otherwise the
// held-back messages go out as Qt would have written them, and from now on only a
// lost X11 or Wayland connection is ours.
void DisplayReached();
