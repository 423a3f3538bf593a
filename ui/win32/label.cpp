#include "ui/win32/label.h"

#include <oleacc.h>

#include "ui/win32/accessible_object.h"
#include "ui/win32/label_painting.h"
#include "ui/win32/live_region.h"
#include "ui/win32/message_handling.h"
#include "ui/win32/wide_text.h"

namespace {

struct TLabelState {
    TLabelLook Look;
    std::wstring AccessibleName;  // while the caption is empty
    WNDPROC StaticProcedure;
    bool Live = false;
    bool Annotated = false;
    bool Hidden = false;  // from object navigation
};

// The state marks a Static window as a label.
const wchar_t* const StateProperty = L"TLabel.State";

TLabelState* LabelState(HWND label) { return static_cast<TLabelState*>(GetPropW(label, StateProperty)); }

// The caption, as the system's own object for a Static says it, but for its line
// breaks: a lone CR or LF (the total's) is given as Windows' CR LF.
std::wstring AccessibleNameOf(HWND label, const TLabelState& state) {
    const std::wstring caption = WindowText(label);
    if (caption.empty()) return state.AccessibleName;
    std::wstring name;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        const wchar_t unit = caption[at];
        if (unit != L'\r' && unit != L'\n') {
            name += unit;
            continue;
        }
        name += L"\r\n";
        if (unit == L'\r' && at + 1 < caption.size() && caption[at + 1] == L'\n') ++at;
    }
    return name;
}

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    TLabelState* state = LabelState(label);
    return HandledMessage(label, message, wParam, [&]() -> LRESULT {
        // A live label is annotated when a client first asks for its object, before the
        // answer: no accessibility library is loaded for a run that nothing reads.
        if (message == WM_GETOBJECT && state->Live && !state->Annotated) {
            state->Annotated = true;
            AnnotateAsLive(label);
        }
        if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
            if (const auto answer = AccessibleClientObject(
                    label, wParam, {AccessibleNameOf(label, *state), ROLE_SYSTEM_STATICTEXT, false, !state->Hidden, true})) {
                return *answer;
            }
        }
        if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_WINDOW && state->Hidden) {
            if (const auto answer = HiddenWindowObject(label, wParam)) return *answer;
        }
        switch (message) {
        // The label draws itself whole; the Static's own drawing, which its text and
        // enabling changes would do at once, is left out.
        case WM_PAINT: PaintLabel(label, state->Look); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_ENABLE: InvalidateRect(label, nullptr, TRUE); return 0;
        case WM_SETTEXT: {
            const LRESULT set = DefWindowProcW(label, message, wParam, lParam);
            InvalidateRect(label, nullptr, TRUE);
            return set;
        }
        default: break;
        }
        const WNDPROC original = state->StaticProcedure;
        if (message == WM_NCDESTROY) {
            if (state->Annotated) ClearAnnotations(label);
            SetWindowLongPtrW(label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            RemovePropW(label, StateProperty);
            delete state;
        }
        return CallWindowProcW(original, label, message, wParam, lParam);
    });
}

}  // namespace

HWND CreateLabel(HWND parent, const TBox& box, const std::wstring& caption, TTextAlignment alignment, bool wordWrap,
                 std::optional<TColour> colour, const std::wstring& accessibleName) {
    // A text Static, as the system's proxies expect of a field's label.
    const DWORD style = (alignment == TTextAlignment::Centre ? SS_CENTER : SS_LEFT) | SS_NOPREFIX;
    HWND label = CreateWindowExW(0, L"STATIC", caption.c_str(), WS_CHILD | WS_VISIBLE | style, box.Left, box.Top,
                                 box.Width, box.Height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (label == nullptr) return nullptr;
    const UINT drawAlignment = alignment == TTextAlignment::Centre ? DT_CENTER : DT_LEFT;
    auto* state = new TLabelState{{drawAlignment, wordWrap, colour}, accessibleName, nullptr};
    SetPropW(label, StateProperty, state);
    state->StaticProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LabelProcedure)));
    return label;
}

void SetLabelCaption(HWND label, const std::wstring& caption) { SetWindowTextW(label, caption.c_str()); }

void AnnounceLabelCaption(HWND label) {
    if (LabelState(label)->Live && GetWindowTextLengthW(label) > 0) {
        NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, label, OBJID_CLIENT, CHILDID_SELF);
    }
}

void MakeLabelLive(HWND label) { LabelState(label)->Live = true; }

void HideFromNavigation(HWND label) { LabelState(label)->Hidden = true; }
