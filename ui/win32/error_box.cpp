#include "ui/win32/error_box.h"

#include <windows.h>

#include "numtext/fp_environment.h"
#include "ui/model/application_title.h"
#include "ui/model/error_text.h"
#include "ui/model/long_word_breaks.h"
#include "ui/win32/wide_text.h"

const std::wstring& ApplicationTitleW() {
    static const std::wstring title = [] {
        std::wstring path(MAX_PATH, L'\0');
        path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
        return Wide(ApplicationTitle(Utf8(path)));
    }();
    return title;
}

void ShowErrorBox(const std::string& message) {
    ResetFloatingPointEnvironment();
    // Whole up to 2,000 units, shortened beyond, and broken inside long words: the system's
    // box breaks lines only between words, and would grow wider than the screen.
    const std::u16string shown = BreakLongWords(ErrorBoxWords(message).Shown);
    const std::wstring text(shown.begin(), shown.end());
    MessageBoxW(GetActiveWindow(), text.c_str(), ApplicationTitleW().c_str(), MB_ICONERROR | MB_OK);
}
