// The peer for sales.exe's start-up under Wine: a bare Win32 window of the program's
// size with one label, and nothing else. Built with SALES_STYLED_BARE_WINDOW (and
// sales.exe's manifest), the same with one button of the visual style as well.
#include <windows.h>

namespace {

#ifdef SALES_STYLED_BARE_WINDOW
const wchar_t* const Title = L"Styled";
#else
const wchar_t* const Title = L"Bare";
#endif

LRESULT CALLBACK BareProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        // The posted WM_QUIT makes GetMessageW return 0, which ends the loop in wWinMain; without
        // it the process would outlive its closed window.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BareProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"Bare";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"Bare", Title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 418, 288,
                                  nullptr, nullptr, instance, nullptr);
    CreateWindowExW(0, L"STATIC", L"Bare", WS_CHILD | WS_VISIBLE, 8, 8, 137, 25, window, nullptr, instance, nullptr);
#ifdef SALES_STYLED_BARE_WINDOW
    CreateWindowExW(0, L"BUTTON", L"Bare", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 119, 99, 146, 25, window,
                    nullptr, instance, nullptr);
#endif
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
