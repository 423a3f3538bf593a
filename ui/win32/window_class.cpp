/*
 * Wraps the registration of a window class and the creation of a child window, both under the
 * program's own module handle, so that a class registered here is found by name when a child is
 * made.
 */
#include "ui/win32/window_class.h"

bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon, HBRUSH background) {
    WNDCLASSEXW kind{};
    kind.cbSize = sizeof kind;
    kind.lpfnWndProc = procedure;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.hIcon = icon;
    kind.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    kind.hbrBackground = background;
    kind.lpszClassName = name;
    return RegisterClassExW(&kind) != 0;
}

HWND CreateChildWindow(HWND parent, const wchar_t* windowClass, const TBox& box) {
    // The box is in the parent's client coordinates.
    return CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_VISIBLE, box.Left, box.Top, box.Width, box.Height,
                           parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}
