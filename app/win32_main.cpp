// Start-up and shut-down on Windows: the settings of the thread's locale, the main
// window shown as the start-up request asks, and the message loop; the process ends
// with exit code 0 when the window is closed or the session ends.
#include <cstdlib>
#include <windows.h>

#include "numtext/fp_environment.h"
#include "numtext/regional_settings.h"
#include "ui/win32/application_window.h"
#include "ui/win32/form1.h"

// What the runtime calls on an exception nothing caught (every window procedure
// catches its own, so only a fault of the program's gets here). Its own handler
// writes the exception's demangled type to the console, which a window program has
// not, and brings the demangler along, a sixth of the program; this one ends the
// process as that one then does.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ResetFloatingPointEnvironment();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        TApplicationWindow application;
        TForm1 form1(UserRegionalSettings(), application.Handle());

        // Minimised to the taskbar entry without activation, maximised, or normal for any other request.
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        GetStartupInfoW(&startup);
        const int request = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
        application.ShowMainWindow(form1.WindowHandle(), request);

        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (form1.HandleKey(message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    CoUninitialize();
    return 0;
}
