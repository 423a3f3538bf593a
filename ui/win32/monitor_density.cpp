/*
 * Asks user32 for a window's density and for the frame around a client area, finding the newer
 * functions by name at run time and keeping each result in a function-local static. Where they are
 * missing, the density is reported as none and the frame is computed without one.
 */
#include "ui/win32/monitor_density.h"

#include "ui/win32/library_function.h"

namespace {

// Looked up by name: Windows 7 and 8 have neither, and the program must start there.
template <typename TFunction>
TFunction* User32Function(const char* name) {
    return FunctionIn<TFunction>(GetModuleHandleW(L"user32.dll"), name);
}

}  // namespace

std::optional<int> WindowDensity(HWND window) {
    using TGetDpiForWindow = UINT WINAPI(HWND);
    static const auto getDpiForWindow = User32Function<TGetDpiForWindow>("GetDpiForWindow");
    if (getDpiForWindow == nullptr) return std::nullopt;
    const UINT density = getDpiForWindow(window);
    // Zero is the system's answer for an invalid window, so it counts as no density.
    if (density == 0) return std::nullopt;
    return static_cast<int>(density);
}

SIZE FrameSizeForClient(TExtent client, DWORD style, int density) {
    using TAdjustForDpi = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32Function<TAdjustForDpi>("AdjustWindowRectExForDpi");
    // The client starts at 0,0, so the borders push left and top below zero: 400 x 300 with
    // 8-pixel borders and a 31-pixel top becomes {-8, -31, 408, 308}, and the subtraction gives
    // 416 x 339.
    RECT frame{0, 0, client.Width, client.Height};
    if (adjustForDpi != nullptr) {
        adjustForDpi(&frame, style, FALSE, 0, static_cast<UINT>(density));
    } else {
        AdjustWindowRectEx(&frame, style, FALSE, 0);
    }
    return {frame.right - frame.left, frame.bottom - frame.top};
}
