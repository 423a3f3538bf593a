/*
 * Implements the label and picture window classes, and the font and text measures. Each window
 * keeps its data in GWLP_USERDATA, set just after creation: a heap-allocated TLabelState for a
 * label, a bitmap handle for a picture. The window owns that data and frees it on WM_NCDESTROY.
 * Messages arrive before the data is set, so painting checks for it first. RegisterControlClasses
 * has to succeed before CreateLabel or CreatePicture can make a window.
 */
#include "ui/win32/controls.h"

#include <initializer_list>
#include <oleacc.h>
#include <wincodec.h>

#include "ui/model/readable_colour.h"
#include "ui/win32/accessible_object.h"
#include "ui/win32/wide_text.h"

namespace {

// What a label draws and what it is called. CreateLabel allocates it, SetLabelCaption changes it
// in place, and the label's WM_NCDESTROY deletes it.
struct TLabelState {
    std::wstring Caption;
    UINT Alignment;  // DT_LEFT or DT_CENTER
    bool WordWrap;
    // None stands for the system's window-text colour, looked up at each paint, so a changed theme
    // shows at the next one.
    std::optional<TColour> Colour;
    std::wstring AccessibleName;  // while the caption is empty
};

// A COLORREF keeps red in its lowest byte: red 255, green 128, blue 0 gives 0x000080FF.
COLORREF ColourRef(TColour colour) {
    return RGB(colour.Red, colour.Green, colour.Blue);
}

TColour ModelColour(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

// The caption as one line, as a screen reader says a name.
std::wstring SpokenName(const TLabelState& state) {
    if (state.Caption.empty()) return state.AccessibleName;
    std::wstring name = state.Caption;
    // Carriage returns and line feeds are replaced one for one, so a CR LF pair leaves two spaces.
    for (wchar_t& character : name) {
        if (character == L'\r' || character == L'\n') character = L' ';
    }
    return name;
}

// Null for messages that arrive while the window is still being created.
TLabelState* LabelState(HWND label) { return reinterpret_cast<TLabelState*>(GetWindowLongPtrW(label, GWLP_USERDATA)); }

// A window class of its own keeps no font; the label keeps it as a window property.
const wchar_t* const FontProperty = L"TLabel.Font";

void PaintLabel(HWND label) {
    PAINTSTRUCT paint;
    HDC context = BeginPaint(label, &paint);
    RECT box;
    GetClientRect(label, &box);
    // The label class has no background brush, so nothing is erased beforehand; without this fill
    // a shorter new caption would leave parts of the old one standing.
    FillRect(context, &box, GetSysColorBrush(COLOR_BTNFACE));
    const TColour face = ModelColour(GetSysColor(COLOR_BTNFACE));
    if (const TLabelState* state = LabelState(label)) {
        // Without a WM_SETFONT the property is null, nothing is selected, and the text is drawn in
        // the context's default font.
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        SetBkMode(context, TRANSPARENT);
        const UINT format = state->Alignment | DT_TOP | DT_EXPANDTABS | (state->WordWrap ? DT_WORDBREAK : 0);
        // The rectangle is taken by value, so each of the two disabled passes starts from its own
        // copy.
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
            // The engraving: a highlight copy one pixel right and down, then the grey text over
            // it. The other order would let the highlight cover the grey.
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
        // Deleting null does nothing, so a label that never got its state passes too. The font is
        // not deleted, as it belongs to whoever sent WM_SETFONT.
        delete LabelState(label);
        RemovePropW(label, FontProperty);
        break;
    case WM_SETFONT:
        SetPropW(label, FontProperty, reinterpret_cast<HANDLE>(wParam));
        // The low word of lParam is the sender's redraw flag.
        if (LOWORD(lParam) != 0) InvalidateRect(label, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(GetPropW(label, FontProperty));
    case WM_PAINT: PaintLabel(label); return 0;
    // The enabled and the engraved look differ, so the whole label is painted again.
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

// The picture, stretched over the whole box.
LRESULT CALLBACK ImageProcedure(HWND image, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC context = BeginPaint(image, &paint);
        RECT box;
        GetClientRect(image, &box);
        // Without a bitmap nothing is drawn, yet BeginPaint and EndPaint still run: they validate
        // the window, which would otherwise go on getting WM_PAINT.
        if (auto* bitmap = reinterpret_cast<HBITMAP>(GetWindowLongPtrW(image, GWLP_USERDATA))) {
            HDC source = CreateCompatibleDC(context);
            const HGDIOBJ previous = SelectObject(source, bitmap);
            BITMAP size{};
            GetObjectW(bitmap, sizeof size, &size);
            // HALFTONE averages source pixels when the picture shrinks, where the default mode
            // would drop whole rows and columns.
            SetStretchBltMode(context, HALFTONE);
            StretchBlt(context, 0, 0, box.right, box.bottom, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
            // The bitmap is deselected before its context goes, so that it stays free to be
            // selected at the next paint and deleted at the end.
            SelectObject(source, previous);
            DeleteDC(source);
        }
        EndPaint(image, &paint);
        return 0;
    }
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        // Room for 255 characters and the terminator; a longer description is cut there.
        wchar_t description[256] = L"";
        GetWindowTextW(image, description, 256);
        return AccessibleClientObject(image, wParam, description, ROLE_SYSTEM_GRAPHIC);
    }
    if (message == WM_NCDESTROY) {
        if (auto* bitmap = reinterpret_cast<HBITMAP>(GetWindowLongPtrW(image, GWLP_USERDATA))) DeleteObject(bitmap);
    }
    return DefWindowProcW(image, message, wParam, lParam);
}

// The built-in JPEG picture, decoded by the system's imaging codecs.
HBITMAP LaptopPicture() {
    HRSRC resource = FindResourceW(nullptr, L"LAPTOP", reinterpret_cast<LPCWSTR>(RT_RCDATA));
    if (resource == nullptr) return nullptr;
    // The resource lies in the loaded program itself, so there is nothing to free, and it outlasts
    // the stream that reads it in place.
    auto* bytes = static_cast<BYTE*>(LockResource(LoadResource(nullptr, resource)));
    const DWORD size = SizeofResource(nullptr, resource);
    IWICImagingFactory* factory = nullptr;
    // COM must already be initialised on this thread; otherwise this call fails and the picture's
    // box stays without a drawing.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))) {
        return nullptr;
    }
    HBITMAP bitmap = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    // The chain stops at the first failure, leaving the later pointers and the bitmap null; the
    // release loop below skips those nulls.
    if (SUCCEEDED(factory->CreateStream(&stream)) && SUCCEEDED(stream->InitializeFromMemory(bytes, size)) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom))) {
        UINT width = 0, height = 0;
        converter->GetSize(&width, &height);
        BITMAPINFO info{};
        // The negative height asks for rows from the top down, the order CopyPixels writes them
        // in; a positive one would show the picture upside down.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), static_cast<LONG>(width), -static_cast<LONG>(height), 1, 32,
                          BI_RGB, 0, 0, 0, 0, 0};
        void* pixels = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        // Four bytes a pixel need no padding at the row's end: 200 by 100 pixels make a stride of
        // 800 and a buffer of 80,000 bytes.
        if (bitmap != nullptr) converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(pixels));
    }
    for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory}) {
        if (object != nullptr) object->Release();
    }
    return bitmap;
}

HWND CreateChild(HWND parent, const wchar_t* kind, const TBox& box) {
    return CreateWindowExW(0, kind, L"", WS_CHILD | WS_VISIBLE, box.Left, box.Top, box.Width, box.Height, parent,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon, HBRUSH background) {
    WNDCLASSEXW kind{};
    kind.cbSize = sizeof kind;
    kind.lpfnWndProc = procedure;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.hIcon = icon;
    kind.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    kind.hbrBackground = background;
    kind.lpszClassName = name;
    return RegisterClassExW(&kind) != 0;
}

bool RegisterControlClasses() {
    // The first result is kept for the life of the process, so a refusal is not tried again; if
    // the label class fails, the picture class is not attempted.
    static const bool registered = RegisterWindowClass(LabelClass, LabelProcedure, nullptr, nullptr) &&
                                   RegisterWindowClass(ImageClass, ImageProcedure, nullptr, nullptr);
    return registered;
}

HWND CreateLabel(HWND parent, const TBox& box, const std::wstring& caption, TTextAlignment alignment, bool wordWrap,
                 std::optional<TColour> colour, const std::wstring& accessibleName) {
    HWND label = CreateChild(parent, LabelClass, box);
    const UINT drawAlignment = alignment == TTextAlignment::Centre ? DT_CENTER : DT_LEFT;
    // The caption lives in this state and not in the window text, which CreateChild leaves empty.
    SetWindowLongPtrW(label, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new TLabelState{
                                                caption, drawAlignment, wordWrap, colour, accessibleName}));
    return label;
}

void SetLabelCaption(HWND label, const std::wstring& caption) {
    // Needs a live window made by CreateLabel, as the state is used directly.
    LabelState(label)->Caption = caption;
    InvalidateRect(label, nullptr, TRUE);
}

HWND CreatePicture(HWND parent, const TBox& box, const std::wstring& description) {
    HWND image = CreateChild(parent, ImageClass, box);
    SetWindowTextW(image, description.c_str());
    // A null handle is stored when the picture could not be loaded; painting allows for it.
    SetWindowLongPtrW(image, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(LaptopPicture()));
    return image;
}

HFONT CreateDesignedFont(const TFontDesign& design, int characterHeight) {
    // A negative height sets the character height without internal leading: 11 is passed as -11. A
    // positive one would mean the whole cell.
    return CreateFontW(-characterHeight, 0, 0, 0, design.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Wide(design.Face).c_str());
}

int CellHeight(HFONT font) {
    HDC context = GetDC(nullptr);
    // Measures follow the selected font. The screen's context is shared, so the earlier font goes
    // back before the release.
    const HGDIOBJ previous = SelectObject(context, font);
    SIZE size{};
    GetTextExtentPoint32W(context, L"0", 1, &size);
    SelectObject(context, previous);
    ReleaseDC(nullptr, context);
    return size.cy;
}

SIZE TextExtent(HFONT font, const std::wstring& text) {
    HDC context = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(context, font);
    RECT box{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and grows the box to fit. Without word wrap the width is that of
    // the longest line, and line breaks add height.
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT | DT_EXPANDTABS);
    SelectObject(context, previous);
    ReleaseDC(nullptr, context);
    return {box.right - box.left, box.bottom - box.top};
}
