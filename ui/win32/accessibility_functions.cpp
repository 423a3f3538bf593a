/*
 * Forwards a handful of accessibility, string and variant calls to system libraries that are
 * loaded on demand. Library handles and function pointers are function-local statics, so each
 * lookup runs once, on first use, and a failed one is remembered too.
 */
#include "ui/win32/accessibility_functions.h"

#include "ui/win32/library_function.h"

namespace {

// Only from the system folder, never from the program's own or the current one.
HMODULE SystemLibrary(const wchar_t* name) {
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE Oleacc() {
    static const HMODULE library = SystemLibrary(L"oleacc.dll");
    return library;
}

HMODULE Oleaut32() {
    static const HMODULE library = SystemLibrary(L"oleaut32.dll");
    return library;
}

}  // namespace

HRESULT StandardAccessibleObject(HWND window, LONG objectId, REFIID interfaceId, void** object) {
    static auto* const create = FunctionIn<decltype(CreateStdAccessibleObject)>(Oleacc(), "CreateStdAccessibleObject");
    return create != nullptr ? create(window, objectId, interfaceId, object) : E_FAIL;
}

LRESULT ResultFromObject(REFIID interfaceId, WPARAM flags, IUnknown* object) {
    static auto* const result = FunctionIn<decltype(LresultFromObject)>(Oleacc(), "LresultFromObject");
    // A failure comes back as a negative LRESULT, the same way LresultFromObject reports its own
    // errors.
    return result != nullptr ? result(interfaceId, flags, object) : E_FAIL;
}

BSTR AllocatedString(const wchar_t* text, UINT length) {
    // The length is in characters, so the text needs no terminating null.
    static auto* const allocate = FunctionIn<decltype(SysAllocStringLen)>(Oleaut32(), "SysAllocStringLen");
    return allocate != nullptr ? allocate(text, length) : nullptr;
}

void FreeString(BSTR text) {
    static auto* const free = FunctionIn<decltype(SysFreeString)>(Oleaut32(), "SysFreeString");
    // Null is accepted, so callers can free a string that was never filled in.
    if (free != nullptr && text != nullptr) free(text);
}

UINT StringLength(BSTR text) {
    static auto* const length = FunctionIn<decltype(SysStringLen)>(Oleaut32(), "SysStringLen");
    return length != nullptr ? length(text) : 0;
}

HRESULT ClearVariant(VARIANT* value) {
    static auto* const clear = FunctionIn<decltype(VariantClear)>(Oleaut32(), "VariantClear");
    return clear != nullptr ? clear(value) : E_FAIL;
}
