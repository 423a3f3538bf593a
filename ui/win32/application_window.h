// The application window on Windows: never seen (its size is zero), it carries the
// application title and the program icon, and owns the taskbar entry and the main
// window, which therefore has no entry of its own. Minimising the main window
// minimises the program to this entry; restoring the entry brings the main window
// back as it was and activates it; closing the entry closes the main window.
#pragma once

#include <windows.h>

class TApplicationWindow {
public:
    TApplicationWindow();
    ~TApplicationWindow();
    TApplicationWindow(const TApplicationWindow&) = delete;
    TApplicationWindow& operator=(const TApplicationWindow&) = delete;

    HWND Handle() const { return Window; }

    // Shows the program as the start-up request asks: minimised to the entry without
    // activation, or the main window maximised, or in its normal state.
    void ShowMainWindow(HWND main, int request) const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND Window = nullptr;
};

// What the main window does with a minimise request when an application window owns
// it: hides itself and minimises the program to its entry. False without an owner.
bool MinimiseToTheApplicationWindow(HWND main);
