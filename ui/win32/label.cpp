#include "ui/win32/label.h"

#include <oleacc.h>

#include "ui/model/readable_colour.h"
#include "ui/win32/accessibility_functions.h"
#include "ui/win32/accessible_object.h"
#include "ui/win32/caption_text.h"
#include "ui/win32/message_handling.h"
#include "ui/win32/wide_text.h"

namespace {

struct TLabelState {
    UINT Alignment;  // DT_LEFT or DT_CENTER
    bool WordWrap;
    std::optional<TColour> Colour;
    std::wstring AccessibleName;  // while the caption is empty
    WNDPROC StaticProcedure;
    bool Live = false;
    bool Annotated = false;
    bool Hidden = false;  // from object navigation
};

// UI Automation's live setting, and its value "polite" (UIAutomationClient.h, which MinGW lacks).
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long PoliteLiveSetting = 1;

// The annotation service's class and interface (oleacc.h's are in MinGW's uuid
// library, whose one object brings every GUID of the system into the program).
constexpr GUID AccPropServicesClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID AccPropServicesInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};

// The system's annotation service; none where it is missing.
IAccPropServices* AnnotationServices() {
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(AccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, AccPropServicesInterface,
                                reinterpret_cast<void**>(&services)))) {
        return nullptr;
    }
    return services;
}

// Annotations outlive their window unless taken off.
void ClearAnnotations(HWND label) {
    if (IAccPropServices* services = AnnotationServices()) {
        MSAAPROPID live = LiveSettingProperty;
        services->ClearHwndProps(label, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &live, 1);
        services->Release();
    }
}

// The state marks a Static window as a label.
const wchar_t* const StateProperty = L"TLabel.State";

TLabelState* LabelState(HWND label) { return static_cast<TLabelState*>(GetPropW(label, StateProperty)); }

COLORREF ColourRef(TColour colour) { return RGB(colour.Red, colour.Green, colour.Blue); }

TColour ModelColour(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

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

// Read at every paint: the window repaints whole when the setting changes.
bool HighContrastOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != FALSE &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

void PaintLabel(HWND label, const TLabelState& state) {
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(label, &paint);
    RECT box;
    GetClientRect(label, &box);
    FillRect(context, &box, GetSysColorBrush(COLOR_BTNFACE));
    const TColour face = ModelColour(GetSysColor(COLOR_BTNFACE));
    const std::wstring caption = WindowText(label);
    SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SetBkMode(context, TRANSPARENT);
    const auto draw = [&](RECT where, COLORREF colour) {
        SetTextColor(context, colour);
        DrawCaptionText(context, caption, where, state.Alignment, state.WordWrap);
    };
    const TCaptionColours colours = {face, ModelColour(GetSysColor(COLOR_WINDOWTEXT)),
                                     ModelColour(GetSysColor(COLOR_BTNSHADOW)), ModelColour(GetSysColor(COLOR_GRAYTEXT)),
                                     ModelColour(GetSysColor(COLOR_BTNHIGHLIGHT))};
    const TCaptionInk ink = CaptionInk(colours, state.Colour, IsWindowEnabled(label) != FALSE, HighContrastOn());
    if (ink.Engraved) draw({box.left + 1, box.top + 1, box.right + 1, box.bottom + 1}, ColourRef(colours.Highlight));
    draw(box, ColourRef(ink.Ink));
    EndPaint(label, &paint);
}

// Wine has no annotations (E_NOTIMPL); the event is raised all the same.
void AnnotateAsLive(HWND label, TLabelState& state) {
    state.Annotated = true;
    if (IAccPropServices* services = AnnotationServices()) {
        VARIANT polite;
        EmptyVariant(&polite);
        polite.vt = VT_I4;
        polite.lVal = PoliteLiveSetting;
        services->SetHwndProp(label, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
        services->Release();
    }
}

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    TLabelState* state = LabelState(label);
    return HandledMessage(label, message, wParam, [&]() -> LRESULT {
        // A live label is annotated when a client first asks for its object, before the
        // answer: no accessibility library is loaded for a run that nothing reads.
        if (message == WM_GETOBJECT && state->Live && !state->Annotated) AnnotateAsLive(label, *state);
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
        case WM_PAINT: PaintLabel(label, *state); return 0;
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
    auto* state = new TLabelState{drawAlignment, wordWrap, colour, accessibleName, nullptr};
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
