#include "ui/win32/label.h"

#include <oleacc.h>

#include "ui/model/readable_colour.h"
#include "ui/win32/accessible_object.h"
#include "ui/win32/window_class.h"

namespace {

struct TLabelState {
    std::wstring Caption;
    UINT Alignment;  // DT_LEFT or DT_CENTER
    bool WordWrap;
    std::optional<TColour> Colour;
    std::wstring AccessibleName;  // while the caption is empty
};

COLORREF ColourRef(TColour colour) {
    return RGB(colour.Red, colour.Green, colour.Blue);
}

TColour ModelColour(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

// The caption as one line, as a screen reader says a name.
std::wstring SpokenName(const TLabelState& state) {
    if (state.Caption.empty()) return state.AccessibleName;
    std::wstring name = state.Caption;
    for (wchar_t& character : name) {
        if (character == L'\r' || character == L'\n') character = L' ';
    }
    return name;
}

TLabelState* LabelState(HWND label) { return reinterpret_cast<TLabelState*>(GetWindowLongPtrW(label, GWLP_USERDATA)); }

// A window class of its own keeps no font; the label keeps it as a window property.
const wchar_t* const FontProperty = L"TLabel.Font";

void PaintLabel(HWND label) {
    PAINTSTRUCT paint;
    HDC context = BeginPaint(label, &paint);
    RECT box;
    GetClientRect(label, &box);
    FillRect(context, &box, GetSysColorBrush(COLOR_BTNFACE));
    const TColour face = ModelColour(GetSysColor(COLOR_BTNFACE));
    if (const TLabelState* state = LabelState(label)) {
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        SetBkMode(context, TRANSPARENT);
        const UINT format = state->Alignment | DT_TOP | DT_EXPANDTABS | (state->WordWrap ? DT_WORDBREAK : 0);
        const auto draw = [&](RECT where, COLORREF colour) {
            SetTextColor(context, colour);
            DrawTextW(context, state->Caption.c_str(), static_cast<int>(state->Caption.size()), &where, format);
        };
        // A colour of the design where it reads on the face (high-contrast themes
        // included), else the same hue made readable; the engraved grey at 3:1.
        if (IsWindowEnabled(label)) {
            const COLORREF colour = state->Colour ? ColourRef(ReadableColour(*state->Colour, face, MinimumTextContrast))
                                                  : GetSysColor(COLOR_WINDOWTEXT);
            draw(box, colour);
        } else {
            draw({box.left + 1, box.top + 1, box.right + 1, box.bottom + 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
            draw(box, ColourRef(ReadableColour(ModelColour(GetSysColor(COLOR_BTNSHADOW)), face,
                                               DrawnDisabledTextContrast)));
        }
    }
    EndPaint(label, &paint);
}

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY:
        delete LabelState(label);
        RemovePropW(label, FontProperty);
        break;
    case WM_SETFONT:
        SetPropW(label, FontProperty, reinterpret_cast<HANDLE>(wParam));
        if (LOWORD(lParam) != 0) InvalidateRect(label, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(GetPropW(label, FontProperty));
    case WM_PAINT: PaintLabel(label); return 0;
    case WM_ENABLE: InvalidateRect(label, nullptr, TRUE); break;
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == OBJID_CLIENT && LabelState(label) != nullptr) {
            return AccessibleClientObject(label, wParam, SpokenName(*LabelState(label)), ROLE_SYSTEM_STATICTEXT);
        }
        break;
    default: break;
    }
    return DefWindowProcW(label, message, wParam, lParam);
}

}  // namespace

bool RegisterLabelClass() {
    static const bool registered = RegisterWindowClass(LabelClass, LabelProcedure, nullptr, nullptr);
    return registered;
}

HWND CreateLabel(HWND parent, const TBox& box, const std::wstring& caption, TTextAlignment alignment, bool wordWrap,
                 std::optional<TColour> colour, const std::wstring& accessibleName) {
    HWND label = CreateChildWindow(parent, LabelClass, box);
    const UINT drawAlignment = alignment == TTextAlignment::Centre ? DT_CENTER : DT_LEFT;
    SetWindowLongPtrW(label, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new TLabelState{
                                                caption, drawAlignment, wordWrap, colour, accessibleName}));
    return label;
}

void SetLabelCaption(HWND label, const std::wstring& caption) {
    LabelState(label)->Caption = caption;
    InvalidateRect(label, nullptr, TRUE);
}
