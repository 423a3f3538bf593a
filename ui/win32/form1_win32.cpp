/*
 * Puts the sales window on screen with plain Win32 calls and passes its button clicks to the
 * ledger. The constructor registers the window classes once, measures the font and creates the
 * controls; from then on messages reach the form through the pointer stored in the window's user
 * data. A click goes through WM_COMMAND to the ledger, which reads fields and writes results back
 * through the form's own methods, and an exception on that path ends in an error box. Captions and
 * the picture belong to the small child windows that paint them. The recorded control links
 * deactivation, activation, disabling and focus moves, so these must agree on it.
 */
#include "form1_win32.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <wincodec.h>

#include "numtext/exceptions.h"
#include "numtext/fp_environment.h"
#include "window_rules.h"

namespace {

// Client size in design pixels, where the font's cell is 13 high. The constructor scales it by the
// measured cell: with a cell of 20, 402 by 249 becomes 618 by 383.
constexpr int ClientWidth = 402;
constexpr int ClientHeight = 249;
constexpr COLORREF Maroon = RGB(128, 0, 0);
const wchar_t* const FormClass = L"TForm1";
const wchar_t* const LabelClass = L"TLabel";
const wchar_t* const ImageClass = L"TImage";

// The length is passed explicitly, so the size counts no terminator and the result has exactly the
// text's units: the 8 bytes of "Ціна" give 4. Empty text returns early because the system call
// treats a zero length as an error.
std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// The reverse of Wide, with the same two calls, one to measure and one to convert. "К-07" is 4
// UTF-16 units and becomes 5 bytes, since the Cyrillic letter takes two.
std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring WindowText(HWND window) {
    // The reported length may exceed the real one and leaves out the terminator, hence the extra
    // unit. The second call's count then trims the string: for "12" the buffer holds 3 units and 2
    // remain.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A label: its caption drawn from the top of the box, engraved while disabled.
struct TLabelState {
    // The caption lives here and not in the window text, which stays empty for these labels;
    // changing it therefore needs an explicit repaint, as SetCaption does.
    std::wstring Caption;
    UINT Alignment;  // DT_LEFT or DT_CENTER
    bool WordWrap;
    // Applies only while the label is enabled; the disabled look takes its two colours from the
    // system.
    COLORREF Colour;
};

// Valid only for windows of the label class, whose user data holds a TLabelState. It is null
// between the window's creation and the moment the state is attached, which is why painting checks
// it.
TLabelState* LabelState(HWND label) { return reinterpret_cast<TLabelState*>(GetWindowLongPtrW(label, GWLP_USERDATA)); }

// A window class of its own keeps no font; the label keeps it as a window property.
const wchar_t* const FontProperty = L"TLabel.Font";

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    // The label owns its state from the moment it is attached. This is the last message a window
    // receives, so no later paint can read the deleted state; the font property must also be
    // removed before the window is gone. The font itself belongs to the form and is not deleted
    // here.
    if (message == WM_NCDESTROY) {
        delete LabelState(label);
        RemovePropW(label, FontProperty);
        return DefWindowProcW(label, message, wParam, lParam);
    }
    if (message == WM_SETFONT) {
        SetPropW(label, FontProperty, reinterpret_cast<HANDLE>(wParam));
        // The low word of lParam is the sender's redraw flag; the form passes FALSE because the
        // controls are still being built.
        if (LOWORD(lParam) != 0) InvalidateRect(label, nullptr, TRUE);
        return 0;
    }
    if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(GetPropW(label, FontProperty));
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC context = BeginPaint(label, &paint);
        RECT box;
        GetClientRect(label, &box);
        // The label class has no background brush, so the old caption is wiped here, in the same
        // colour as the form's background.
        FillRect(context, &box, GetSysColorBrush(COLOR_BTNFACE));
        if (const TLabelState* state = LabelState(label)) {
            SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
            SetBkMode(context, TRANSPARENT);
            const UINT format = state->Alignment | DT_TOP | DT_EXPANDTABS | (state->WordWrap ? DT_WORDBREAK : 0);
            // The rectangle is taken by value, so DrawTextW works on a copy and the box stays
            // intact for the second pass of the engraved look.
            const auto draw = [&](RECT where, COLORREF colour) {
                SetTextColor(context, colour);
                DrawTextW(context, state->Caption.c_str(), static_cast<int>(state->Caption.size()), &where, format);
            };
            if (IsWindowEnabled(label)) {
                draw(box, state->Colour);
            } else {
                // The highlight copy, one pixel down and to the right, must come first so that the
                // shadow copy covers it and leaves only a light edge.
                draw({box.left + 1, box.top + 1, box.right + 1, box.bottom + 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
                draw(box, GetSysColor(COLOR_BTNSHADOW));
            }
        }
        EndPaint(label, &paint);
        return 0;
    }
    // Enabling or disabling does not by itself repaint a window of this class, and the caption
    // looks different in the two states.
    if (message == WM_ENABLE) InvalidateRect(label, nullptr, TRUE);
    return DefWindowProcW(label, message, wParam, lParam);
}

// The picture, stretched over the whole box.
LRESULT CALLBACK ImageProcedure(HWND image, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC context = BeginPaint(image, &paint);
        RECT box;
        GetClientRect(image, &box);
        // Without a picture the handle is null and nothing is drawn, but BeginPaint and EndPaint
        // still run; otherwise the area would stay invalid and WM_PAINT would keep coming.
        if (auto* bitmap = reinterpret_cast<HBITMAP>(GetWindowLongPtrW(image, GWLP_USERDATA))) {
            HDC source = CreateCompatibleDC(context);
            const HGDIOBJ previous = SelectObject(source, bitmap);
            BITMAP size{};
            GetObjectW(bitmap, sizeof size, &size);
            // HALFTONE averages source pixels when shrinking, where the default mode would drop
            // rows and columns.
            SetStretchBltMode(context, HALFTONE);
            StretchBlt(context, 0, 0, box.right, box.bottom, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
            // The bitmap has to leave the memory context before the next paint selects it again,
            // and a bitmap still selected cannot be deleted.
            SelectObject(source, previous);
            DeleteDC(source);
        }
        EndPaint(image, &paint);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        // The image window owns its bitmap, so the form keeps no handle to it for cleanup.
        if (auto* bitmap = reinterpret_cast<HBITMAP>(GetWindowLongPtrW(image, GWLP_USERDATA))) DeleteObject(bitmap);
    }
    return DefWindowProcW(image, message, wParam, lParam);
}

// The built-in JPEG picture, decoded by the system's imaging codecs.
HBITMAP LaptopPicture() {
    HRSRC resource = FindResourceW(nullptr, L"LAPTOP", reinterpret_cast<LPCWSTR>(RT_RCDATA));
    if (resource == nullptr) return nullptr;
    // Resource memory stays mapped as long as the program runs, so the stream can read it in place
    // and nothing has to be freed.
    auto* bytes = static_cast<BYTE*>(LockResource(LoadResource(nullptr, resource)));
    const DWORD size = SizeofResource(nullptr, resource);
    IWICImagingFactory* factory = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))) {
        return nullptr;
    }
    HBITMAP bitmap = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    // Each step needs the object made by the one before, and && stops at the first failure,
    // leaving the later pointers null for the release loop.
    if (SUCCEEDED(factory->CreateStream(&stream)) && SUCCEEDED(stream->InitializeFromMemory(bytes, size)) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom))) {
        UINT width = 0, height = 0;
        converter->GetSize(&width, &height);
        BITMAPINFO info{};
        // The negative height makes the rows run from top to bottom, the order in which CopyPixels
        // writes them; a positive one would show the picture upside down.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), static_cast<LONG>(width), -static_cast<LONG>(height), 1, 32,
                          BI_RGB, 0, 0, 0, 0, 0};
        void* pixels = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        // Four bytes a pixel keep every row aligned without padding, so the stride is just width
        // times 4: 420 bytes for a row of 105 pixels.
        if (bitmap != nullptr) converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(pixels));
    }
    for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory}) {
        if (object != nullptr) object->Release();
    }
    return bitmap;
}

// A negative height asks for the character height without internal leading, not the cell height.
// The cell therefore has to be measured afterwards with CellHeight. The caller owns the font.
HFONT Tahoma(int height, int weight) {
    return CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

// The height of the text "0" in the font: the design's cell is 13 px at 96 dpi.
int CellHeight(HFONT font) {
    HDC context = GetDC(nullptr);
    // The previous font is put back before the context is released, so the measured font is not
    // left selected and can later be deleted.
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
    // DT_CALCRECT only measures. Tabs are expanded just as LabelProcedure does when painting, so a
    // label given this size fits its caption on one line.
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT | DT_EXPANDTABS);
    SelectObject(context, previous);
    ReleaseDC(nullptr, context);
    return {box.right - box.left, box.bottom - box.top};
}

UINT TaskbarCreatedMessage() {
    // The number is assigned at run time, the same for every program that registers this name, so
    // it cannot be a case label and is compared in the default branch of Handle.
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

}  // namespace

// Worked out once, on first use, from the path of the running executable; the reference stays
// valid until the program ends.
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
    const std::wstring text = Wide(ErrorBoxText(message));
    // The active window becomes the owner and is disabled while the box is open. When that is the
    // form, it loses activation and records its focused control, then gives the focus back once
    // the box closes.
    MessageBoxW(GetActiveWindow(), text.c_str(), ApplicationTitleW().c_str(), MB_ICONERROR | MB_OK);
}

TForm1::TForm1(const TRegionalSettings& settings) : SalesLedger(settings) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Registering a class name twice fails, so this runs once per process however many forms are
    // made. The outcome is kept too: after one failure each later form throws as well.
    static const bool registered = [instance] {
        WNDCLASSEXW form{};
        form.cbSize = sizeof form;
        form.lpfnWndProc = Procedure;
        form.hInstance = instance;
        form.hIcon = LoadIconW(instance, L"MAINICON");
        form.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        form.lpszClassName = FormClass;
        WNDCLASSEXW label{};
        label.cbSize = sizeof label;
        label.lpfnWndProc = LabelProcedure;
        label.hInstance = instance;
        label.hCursor = form.hCursor;
        label.lpszClassName = LabelClass;
        WNDCLASSEXW image = label;
        image.lpfnWndProc = ImageProcedure;
        image.lpszClassName = ImageClass;
        return RegisterClassExW(&form) != 0 && RegisterClassExW(&label) != 0 && RegisterClassExW(&image) != 0;
    }();
    if (!registered) throw std::runtime_error("the window classes could not be registered");

    // The density rule: the window font follows the screen's density, the layout the font's cell.
    HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // At 96 dpi the font is 11 pixels high; at 144 dpi MulDiv rounds 16.5 up to 17. Everything
    // else scales by the cell measured from this font, not by the density directly.
    WindowFont = Tahoma(MulDiv(11, density, 96), FW_NORMAL);
    const int cell = CellHeight(WindowFont);
    TotalFont = Tahoma(MulDiv(13, cell, 13), FW_BOLD);

    // This is the client area; AdjustWindowRectEx then adds the border and title bar, so the
    // controls get the full design space.
    RECT frame{0, 0, MulDiv(ClientWidth, cell, 13), MulDiv(ClientHeight, cell, 13)};
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // Passing this as the creation parameter lets Procedure attach the form during WM_NCCREATE,
    // before the call returns. The child controls do not exist yet while these first messages are
    // handled.
    Window = CreateWindowExW(0, FormClass, L"К-07", style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                             frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (Window == nullptr) throw std::runtime_error("the main window could not be created");
    CreateControls();
}

TForm1::~TForm1() {
    if (Window != nullptr) {
        // Detaching the form first sends the messages of the destruction to DefWindowProcW.
        // Otherwise WM_DESTROY would reach Handle and post a quit message merely because the
        // object went away.
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        DestroyWindow(Window);
    }
    // The fonts go last, because the controls use them until their windows are destroyed.
    DeleteObject(WindowFont);
    DeleteObject(TotalFont);
}

void TForm1::CreateControls() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const int cell = CellHeight(WindowFont);
    const auto scaled = [cell](int length) { return MulDiv(length, cell, 13); };
    // Scales both edges and subtracts, so edges that meet in the design still meet on screen. With
    // a cell of 20, the first button runs from 152 to 191 and is 39 high, while scaling its height
    // of 25 alone would give 38.
    const auto child = [&](const wchar_t* kind, const wchar_t* text, DWORD style, DWORD extended, int left, int top,
                           int width, int height, int id) {
        HWND control = CreateWindowExW(extended, kind, text, WS_CHILD | WS_VISIBLE | style, scaled(left), scaled(top),
                                       scaled(left + width) - scaled(left), scaled(top + height) - scaled(top), Window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont), FALSE);
        return control;
    };
    const auto label = [&](const wchar_t* caption, UINT alignment, bool wrap, int left, int top, int width,
                           int height) {
        HWND control = child(LabelClass, L"", 0, 0, left, top, width, height, 0);
        SetWindowLongPtrW(control, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(new TLabelState{caption, alignment, wrap, GetSysColor(COLOR_WINDOWTEXT)}));
        return control;
    };

    Image1 = child(ImageClass, L"", 0, 0, 8, 8, 105, 105, 0);
    SetWindowLongPtrW(Image1, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(LaptopPicture()));
    Label1 = label(L"Розрахунок вартості проданих товарів:", DT_CENTER, true, 128, 8, 137, 25);
    Label2 = label(L"", DT_CENTER, true, 8, 168, 257, 65);
    LabelState(Label2)->Colour = Maroon;
    // Must follow the label's creation, which has already set the ordinary window font.
    SendMessageW(Label2, WM_SETFONT, reinterpret_cast<WPARAM>(TotalFont), FALSE);
    // The fields are the font's cell plus 8 high; each label takes its text's size, 3 px to its left.
    const int fieldHeight = cell + 8;
    LabeledEdit1 = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                   scaled(187), scaled(45), scaled(268) - scaled(187), fieldHeight, Window,
                                   reinterpret_cast<HMENU>(INT_PTR{11}), instance, nullptr);
    LabeledEdit2 = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                   scaled(184), scaled(72), scaled(265) - scaled(184), fieldHeight, Window,
                                   reinterpret_cast<HMENU>(INT_PTR{12}), instance, nullptr);
    for (HWND field : {LabeledEdit1, LabeledEdit2}) {
        SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont), FALSE);
        // Zero lifts the edit control's default limit on typed text to the largest it supports.
        SendMessageW(field, EM_SETLIMITTEXT, 0, 0);
    }
    const auto fieldLabel = [&](HWND field, const wchar_t* caption) {
        RECT place;
        GetWindowRect(field, &place);
        // A RECT is laid out as two points, hence the count of 2. Child windows are placed in the
        // parent's client coordinates, while GetWindowRect gives screen ones.
        MapWindowPoints(nullptr, Window, reinterpret_cast<POINT*>(&place), 2);
        const SIZE size = TextExtent(WindowFont, caption);
        const TPoint at = FieldLabelPlace({place.left, place.top, place.right - place.left, place.bottom - place.top},
                                          {size.cx, size.cy});
        HWND control = CreateWindowExW(0, LabelClass, L"", WS_CHILD | WS_VISIBLE, at.Left, at.Top, size.cx, size.cy,
                                       Window, nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont), FALSE);
        SetWindowLongPtrW(control, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(new TLabelState{caption, DT_LEFT, false, GetSysColor(COLOR_WINDOWTEXT)}));
        return control;
    };
    PriceLabel = fieldLabel(LabeledEdit1, L"Ціна (в грн.):");
    QuantityLabel = fieldLabel(LabeledEdit2, L"Кількість:");
    Button1 = child(L"BUTTON", L"Ввести!", BS_PUSHBUTTON, 0, 119, 99, 146, 25, 21);
    Button2 = child(L"BUTTON", L"Загальна варість проданих товарів:", BS_PUSHBUTTON, 0, 8, 130, 257, 25, 22);
    Memo1 = child(L"EDIT", L"", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE, 280, 4, 113, 229, 31);
    SendMessageW(Memo1, EM_SETLIMITTEXT, 0, 0);
    // The order in which Tab and the arrow keys move, and in which activation looks for a control
    // when the recorded one cannot be used.
    TabOrder = {LabeledEdit1, LabeledEdit2, Button1, Button2, Memo1};
}

LRESULT CALLBACK TForm1::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->Window = window;
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages arrive before WM_NCCREATE, and others after the destructor has detached the
    // form; both get the default handling.
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return form->Handle(message, wParam, lParam);
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // Edit controls send their notices through WM_COMMAND too, with other codes, and those
        // fall through to the default handling.
        if (HIWORD(wParam) == BN_CLICKED) {
            const auto clicked = reinterpret_cast<HWND>(lParam);
            if (clicked == Button1) Button1Click();
            if (clicked == Button2) Button2Click();
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // The recorded control is kept while the window is inactive and given back on return.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            // Focus on the form itself or on nothing is recorded as null, so the next activation
            // starts from the first usable control.
            Recorded = focus != nullptr && IsChild(Window, focus) ? focus : nullptr;
        } else {
            // The recorded control may have been disabled while the window was inactive, so it is
            // tested again and, if unusable, replaced by the first in tab order that can take the
            // focus.
            if (Recorded == nullptr || !CanTakeFocus(Recorded)) {
                Recorded = nullptr;
                for (HWND control : TabOrder) {
                    if (CanTakeFocus(control)) {
                        Recorded = control;
                        break;
                    }
                }
            }
            if (Recorded != nullptr) FocusByKeyboard(Recorded);
            // Returning here skips DefWindowProcW, which would set the focus to the form itself
            // and undo the choice just made.
            return 0;
        }
        break;
    case WM_SETTINGCHANGE:
        if (SettingsChanged) SettingsChanged();
        break;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // A zero wParam means the session is not ending after all, and the program keeps running.
        if (wParam != 0) PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        DestroyWindow(Window);
        return 0;
    case WM_DESTROY:
        // Clearing the handle tells the destructor that the window is already gone, so it does not
        // destroy it a second time.
        Window = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        if (message == TaskbarCreatedMessage() && SettingsChanged) SettingsChanged();
        break;
    }
    return DefWindowProcW(Window, message, wParam, lParam);
}

// Must be called before the message is translated and dispatched. Tab would otherwise be typed
// into the multi-line pane, and Enter would do nothing on a button. Space is not taken here,
// because the button control reacts to it itself.
bool TForm1::HandleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || (message.hwnd != Window && !IsChild(Window, message.hwnd))) return false;
    const bool control = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool onButton = message.hwnd == Button1 || message.hwnd == Button2;
    if (message.wParam == VK_TAB && !control && !alt) {
        MoveInTabOrder(!shift);
        return true;
    }
    if (onButton && !control && !alt && !shift) {
        switch (message.wParam) {
        // BM_CLICK makes the button send its normal click notice, so Enter takes the same path
        // through WM_COMMAND as the mouse.
        case VK_RETURN: SendMessageW(message.hwnd, BM_CLICK, 0, 0); return true;
        case VK_RIGHT:
        case VK_DOWN: MoveInTabOrder(true); return true;
        case VK_LEFT:
        case VK_UP: MoveInTabOrder(false); return true;
        default: break;
        }
    }
    return false;
}

void TForm1::MoveInTabOrder(bool forward) {
    const HWND focus = GetFocus();
    const auto found = std::find(TabOrder.begin(), TabOrder.end(), focus);
    // Empty when the focus is outside the list, for instance on the form itself after
    // DisableControl.
    const std::optional<int> current =
        found == TabOrder.end() ? std::nullopt : std::optional<int>(static_cast<int>(found - TabOrder.begin()));
    const std::optional<int> next = NextInTabOrder(
        current, static_cast<int>(TabOrder.size()),
        [this](int index) { return CanTakeFocus(TabOrder[static_cast<std::size_t>(index)]); }, forward);
    if (next) FocusByKeyboard(TabOrder[static_cast<std::size_t>(*next)]);
}

// Entering a field by keyboard or by the program selects its text, so typing replaces it.
void TForm1::FocusByKeyboard(HWND control) {
    SetFocus(control);
    if (control == LabeledEdit1 || control == LabeledEdit2) SendMessageW(control, EM_SETSEL, 0, -1);
}

// IsWindowVisible also requires the parent to be visible, so no control passes this test until the
// form has been shown.
bool TForm1::CanTakeFocus(HWND control) const { return IsWindowVisible(control) && IsWindowEnabled(control); }

HWND TForm1::Control(TControl control) const {
    switch (control) {
    case TControl::Label1: return Label1;
    case TControl::LabeledEdit1: return LabeledEdit1;
    case TControl::LabeledEdit2: return LabeledEdit2;
    case TControl::Button1: return Button1;
    case TControl::Button2: return Button2;
    case TControl::Label2: return Label2;
    case TControl::Memo1: return Memo1;
    }
    throw std::invalid_argument("unknown control");
}

std::string TForm1::FieldText(TControl field) const { return Utf8(WindowText(Control(field))); }

void TForm1::ClearField(TControl field) {
    HWND edit = Control(field);
    SetWindowTextW(edit, L"");
    // Leaves nothing for the user's Undo to bring back into the cleared field.
    SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
}

// Line by line, each would follow a line break, or be followed by one after text that
// ends with a line break: the lines joined, with the break at the one end or the other.
void TForm1::AppendLines(TControl pane, const std::vector<std::string>& lines) {
    if (pane != TControl::Memo1) throw std::invalid_argument("not a text pane");
    std::wstring joined;
    for (const std::string& line : lines) joined += (joined.empty() ? L"" : L"\r\n") + Wide(line);
    const std::wstring text = WindowText(Memo1);
    const bool atLineStart = text.empty() || text.back() == L'\n';
    // With "a" in the pane, the lines "b" and "c" go in as a break, b, a break, c. In an empty
    // pane they go in as b, a break, c, a break.
    const std::wstring inserted = atLineStart ? joined + L"\r\n" : L"\r\n" + joined;
    const auto end = static_cast<WPARAM>(text.size());
    // An empty selection at the end makes EM_REPLACESEL insert instead of replace, and moves the
    // caret there so that EM_SCROLLCARET shows the new lines.
    SendMessageW(Memo1, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(Memo1, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(inserted.c_str()));
    SendMessageW(Memo1, EM_SCROLLCARET, 0, 0);
}

void TForm1::SetCaption(TControl label, const std::string& caption) {
    HWND target = Control(label);
    // The check guards the cast in LabelState: edits and buttons carry no TLabelState in their
    // user data.
    if (target != Label1 && target != Label2) throw std::invalid_argument("not a label");
    LabelState(target)->Caption = Wide(caption);
    InvalidateRect(target, nullptr, TRUE);
}

// Windows would leave the focus on a disabled control; here the window takes it, so no
// control is recorded until the user or the program picks one.
void TForm1::DisableControl(TControl control) {
    HWND widget = Control(control);
    if (GetFocus() == widget) {
        SetFocus(Window);
        Recorded = nullptr;
    }
    EnableWindow(widget, FALSE);
    // The field's label is a separate window, so it has to be disabled as well to be drawn
    // engraved.
    if (widget == LabeledEdit1) EnableWindow(PriceLabel, FALSE);
    if (widget == LabeledEdit2) EnableWindow(QuantityLabel, FALSE);
}

void TForm1::MoveFocus(TControl control) {
    HWND widget = Control(control);
    // A control that already has the focus is left alone, which also keeps the user's selection in
    // a field.
    if (widget == GetFocus()) return;
    if (!CanTakeFocus(widget)) throw EInvalidOperation(CannotFocusMessage);
    // Recorded even when the form is not active; the focus itself then moves in WM_ACTIVATE, so
    // the form does not pull the keyboard away from another window.
    Recorded = widget;
    if (GetActiveWindow() == Window) FocusByKeyboard(widget);
}

namespace {

template <typename Action>
void RunAction(Action&& action) noexcept {
    try {
        action();
    } catch (const Exception& error) {
        // The exception stops here, since it must not unwind through the system's calls into the
        // window procedure. The function is noexcept, so anything that matches neither handler
        // ends the program.
        ShowErrorBox(error.message());
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    }
}

}  // namespace

void TForm1::Button1Click() {
    RunAction([this] { SalesLedger.Button1Click(*this); });
}

void TForm1::Button2Click() {
    RunAction([this] { SalesLedger.Button2Click(*this); });
}
