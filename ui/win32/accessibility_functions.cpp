#include "ui/win32/accessibility_functions.h"

namespace {

// Only from the system folder, never from the program's own or the current one.
HMODULE SystemLibrary(const wchar_t* name) {
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

template <typename TFunction>
TFunction* FunctionOf(HMODULE library, const char* name) {
    if (library == nullptr) return nullptr;
    return reinterpret_cast<TFunction*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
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
    static auto* const create = FunctionOf<decltype(CreateStdAccessibleObject)>(Oleacc(), "CreateStdAccessibleObject");
    return create != nullptr ? create(window, objectId, interfaceId, object) : E_FAIL;
}

LRESULT ResultFromObject(REFIID interfaceId, WPARAM flags, IUnknown* object) {
    static auto* const result = FunctionOf<decltype(LresultFromObject)>(Oleacc(), "LresultFromObject");
    return result != nullptr ? result(interfaceId, flags, object) : E_FAIL;
}

BSTR AllocatedString(const wchar_t* text, UINT length) {
    static auto* const allocate = FunctionOf<decltype(SysAllocStringLen)>(Oleaut32(), "SysAllocStringLen");
    return allocate != nullptr ? allocate(text, length) : nullptr;
}

void FreeString(BSTR text) {
    static auto* const free = FunctionOf<decltype(SysFreeString)>(Oleaut32(), "SysFreeString");
    if (free != nullptr && text != nullptr) free(text);
}

UINT StringLength(BSTR text) {
    static auto* const length = FunctionOf<decltype(SysStringLen)>(Oleaut32(), "SysStringLen");
    return length != nullptr ? length(text) : 0;
}

HRESULT ClearVariant(VARIANT* value) {
    static auto* const clear = FunctionOf<decltype(VariantClear)>(Oleaut32(), "VariantClear");
    return clear != nullptr ? clear(value) : E_FAIL;
}
