// The few functions of oleacc and oleaut32 the window uses, loaded from the system
// folder the first time a client asks a window for its accessible object: neither
// library is loaded before the window's first frame, and a run that no assistive
// technology reads never loads them. Each behaves as the function it stands for; the
// object functions fail with E_FAIL, and the string ones give none, where a library
// or function is missing.
//
//   StandardAccessibleObject(window, OBJID_CLIENT, IID_IAccessible, &object) -> CreateStdAccessibleObject
//   ResultFromObject(IID_IAccessible, wParam, object)                        -> LresultFromObject
#pragma once

#include <oleacc.h>

HRESULT StandardAccessibleObject(HWND window, LONG objectId, REFIID interfaceId, void** object);
LRESULT ResultFromObject(REFIID interfaceId, WPARAM flags, IUnknown* object);
BSTR AllocatedString(const wchar_t* text, UINT length);
void FreeString(BSTR text);
UINT StringLength(BSTR text);
HRESULT ClearVariant(VARIANT* value);

// VariantInit's whole work, which needs no library.
inline void EmptyVariant(VARIANT* value) { value->vt = VT_EMPTY; }
