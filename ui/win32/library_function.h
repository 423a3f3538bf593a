// A function of a system library looked up by name, typed: for the calls the program
// makes only where the library or the function is there (newer Windows, or a library
// loaded late).
//
//   FunctionIn<UINT WINAPI(HWND)>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")
//     -> the function on Windows 10, nullptr on Windows 7; nullptr for a null library
#pragma once

#include <windows.h>

template <typename TFunction>
TFunction* FunctionIn(HMODULE library, const char* name) {
    if (library == nullptr) return nullptr;
    return reinterpret_cast<TFunction*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}
