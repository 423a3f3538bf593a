/*
 * Creates a system push button and replaces its window procedure, so that it can answer
 * WM_GETOBJECT itself. The earlier procedure is kept as a window property; ButtonProcedure reads
 * it for each message and forwards to it whatever it does not answer.
 */
#include "ui/win32/button.h"

#include <oleacc.h>

#include "ui/win32/accessible_object.h"
#include "ui/win32/message_handling.h"
#include "ui/win32/wide_text.h"

namespace {

const wchar_t* const ButtonProcedureProperty = L"TButton.Procedure";

LRESULT CALLBACK ButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(button, ButtonProcedureProperty));
    return HandledMessage(button, message, wParam, [&]() -> LRESULT {
        if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
            if (const auto answer =
                    AccessibleClientObject(button, wParam, {WindowText(button), ROLE_SYSTEM_PUSHBUTTON, true})) {
                return *answer;
            }
        }
        // The last message a window gets. The earlier procedure is put back and the property
        // removed, while the copy read at the top still serves the forwarding below.
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            RemovePropW(button, ButtonProcedureProperty);
        }
        return CallWindowProcW(original, button, message, wParam, lParam);
    });
}

}  // namespace

HWND CreateButton(HWND parent, const TBox& box, const std::wstring& caption, int identifier) {
    // For a child window the menu argument is the control's identifier.
    HWND button = CreateWindowExW(0, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, box.Left,
                                  box.Top, box.Width, box.Height, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier)), GetModuleHandleW(nullptr),
                                  nullptr);
    if (button == nullptr) return nullptr;
    SetPropW(button, ButtonProcedureProperty,
             reinterpret_cast<HANDLE>(
                 SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ButtonProcedure))));
    return button;
}
