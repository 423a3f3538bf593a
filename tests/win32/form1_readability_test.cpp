// What the eye gets of the Win32 window's own drawing: the total readable on a dark
// face, and the engraved labels.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>
#include <windows.h>

#include "look_truth.h"
#include "ui/model/readable_colour.h"
#include "ui/win32/form1.h"
#include "win32_test_support.h"

namespace {

const TRegionalSettings Example = {",", " ", "грн.", 3, 8};

// The system's colours changed for one test and put back.
class SystemColours {
public:
    SystemColours(std::vector<int> elements, std::vector<COLORREF> colours) : Elements(std::move(elements)) {
        for (const int element : Elements) Saved.push_back(GetSysColor(element));
        SetSysColors(static_cast<int>(Elements.size()), Elements.data(), colours.data());
    }
    ~SystemColours() { SetSysColors(static_cast<int>(Elements.size()), Elements.data(), Saved.data()); }

private:
    std::vector<int> Elements;
    std::vector<COLORREF> Saved;
};

TColour Colour(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

// The highest contrast of a pixel of the window's client area against the colour.
double InkContrast(HWND window, COLORREF background) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    RECT box;
    GetClientRect(window, &box);
    HDC context = GetDC(window);
    double best = 1;
    for (int y = 0; y < box.bottom; ++y) {
        for (int x = 0; x < box.right; ++x) {
            const COLORREF pixel = GetPixel(context, x, y);
            if (pixel != CLR_INVALID) best = std::max(best, ContrastRatio(Colour(pixel), Colour(background)));
        }
    }
    ReleaseDC(window, context);
    return best;
}

struct TFaceCase {
    const char* Name;
    COLORREF Face, Shadow;
    bool Engraved;  // the highlight copy under a disabled caption
};

int PixelsOf(HWND window, COLORREF colour) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    RECT box;
    GetClientRect(window, &box);
    HDC context = GetDC(window);
    int count = 0;
    for (int y = 0; y < box.bottom; ++y) {
        for (int x = 0; x < box.right; ++x) count += GetPixel(context, x, y) == colour ? 1 : 0;
    }
    ReleaseDC(window, context);
    return count;
}

// Maroon where it reads on the face; on a dark face, or a high-contrast black one, the
// same red lightened; the engraved labels at 3:1 on each.
TEST(Form1Win32Readability, TheTotalAndTheDisabledLabelsReadOnEveryFace) {
    const std::vector<TFaceCase> faces = {
        {"the light face", RGB(240, 240, 240), RGB(160, 160, 160), true},
        {"a dark face", RGB(53, 53, 53), RGB(70, 70, 70), false},
        {"high contrast black", RGB(0, 0, 0), RGB(40, 40, 40), false},
    };
    for (const TFaceCase& face : faces) {
        SystemColours colours({COLOR_BTNFACE, COLOR_BTNSHADOW}, {face.Face, face.Shadow});
        TForm1 form(Example);
        ShowActive(form);
        for (const auto& [price, quantity] : {std::pair{L"1", L"1"}, {L"2", L"1"}, {L"3", L"1"}, {L"4", L"1"}}) {
            Enter(form, price, quantity);
        }
        PressKey(form, VK_RETURN);
        const double total = InkContrast(form.ControlHandle(TControl::Label2), face.Face);
        EXPECT_GE(total, MinimumTextContrast) << face.Name;
        if (ContrastRatio(TotalColourTruth, Colour(face.Face)) >= MinimumTextContrast) {
            EXPECT_NEAR(total, ContrastRatio(TotalColourTruth, Colour(face.Face)), 0.01) << face.Name << ": not maroon";
        }
        EXPECT_GE(InkContrast(form.ControlHandle(TControl::Label1), face.Face), MinimumDisabledTextContrast)
            << face.Name;
        // The engraving stays a relief: on the black face the white copy would outshine
        // the grey caption and smear it, so none of the heading's pixels is white.
        EXPECT_EQ(PixelsOf(form.ControlHandle(TControl::Label1), GetSysColor(COLOR_BTNHIGHLIGHT)) > 0, face.Engraved)
            << face.Name;
    }
}

// The pixels of a control, its frame included, as they are on the screen.
std::vector<COLORREF> WindowPixels(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_FRAME);
    RECT box;
    GetWindowRect(window, &box);
    HDC context = GetWindowDC(window);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < box.bottom - box.top; ++y) {
        for (int x = 0; x < box.right - box.left; ++x) pixels.push_back(GetPixel(context, x, y));
    }
    ReleaseDC(window, context);
    return pixels;
}

// The most contrasting pixel of the control's inside against its commonest colour.
double InsideInkContrast(HWND window) {
    RECT box;
    GetWindowRect(window, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    const std::vector<COLORREF> pixels = WindowPixels(window);
    std::vector<COLORREF> inside;
    for (int y = 3; y < height - 3; ++y) {
        for (int x = 3; x < width - 3; ++x) inside.push_back(pixels[static_cast<std::size_t>(y * width + x)]);
    }
    std::vector<COLORREF> sorted = inside;
    std::sort(sorted.begin(), sorted.end());
    COLORREF commonest = sorted.front();
    std::size_t best = 0;
    for (std::size_t at = 0; at < sorted.size();) {
        std::size_t end = at;
        while (end < sorted.size() && sorted[end] == sorted[at]) ++end;
        if (end - at > best) best = end - at, commonest = sorted[at];
        at = end;
    }
    double most = 1;
    for (const COLORREF pixel : inside) most = std::max(most, ContrastRatio(Colour(pixel), Colour(commonest)));
    return most;
}

// The outer two pixels of a control against the face around it.
double FrameContrast(HWND window, COLORREF face) {
    RECT box;
    GetWindowRect(window, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    const std::vector<COLORREF> pixels = WindowPixels(window);
    double most = 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x >= 2 && y >= 2 && x < width - 2 && y < height - 2) continue;
            most = std::max(most, ContrastRatio(Colour(pixels[static_cast<std::size_t>(y * width + x)]), Colour(face)));
        }
    }
    return most;
}

// Windows' High Contrast Black scheme: after four goods and the total the total, the
// disabled heading and field text read, the fields and the log pane keep a frame
// that can be seen, and the heading has no white copy.
TEST(Form1Win32Readability, AHighContrastBlackSchemeReadsThroughout) {
    SystemColours colours({COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT, COLOR_3DDKSHADOW,
                           COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNTEXT, COLOR_GRAYTEXT, COLOR_WINDOWFRAME},
                          {RGB(0, 0, 0), RGB(128, 128, 128), RGB(255, 255, 255), RGB(255, 255, 255),
                           RGB(128, 128, 128), RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255),
                           RGB(63, 242, 63), RGB(255, 255, 255)});
    TForm1 form(Example);
    ShowActive(form);
    for (const auto& [price, quantity] : {std::pair{L"1", L"1"}, {L"2", L"1"}, {L"3", L"1"}, {L"4", L"1"}}) {
        Enter(form, price, quantity);
    }
    SetWindowTextW(form.ControlHandle(TControl::LabeledEdit1), L"1500");
    PressKey(form, VK_RETURN);
    const COLORREF black = RGB(0, 0, 0);
    EXPECT_GE(InkContrast(form.ControlHandle(TControl::Label2), black), MinimumTextContrast);
    EXPECT_GE(InkContrast(form.ControlHandle(TControl::Label1), black), MinimumDisabledTextContrast);
    EXPECT_EQ(PixelsOf(form.ControlHandle(TControl::Label1), RGB(255, 255, 255)), 0) << "a white copy under the heading";
    // Not the buttons: Wine goes on drawing them in its visual style, light, whatever
    // the scheme; Windows turns the visual styles off in high contrast.
    EXPECT_GE(InsideInkContrast(form.ControlHandle(TControl::LabeledEdit1)), MinimumDisabledTextContrast)
        << "the disabled price text";
    for (const auto& [name, control] : {std::pair{"the price field", TControl::LabeledEdit1},
                                        {"the quantity field", TControl::LabeledEdit2}, {"the log pane", TControl::Memo1}}) {
        EXPECT_GE(FrameContrast(form.ControlHandle(control), black), 1.5) << name << "'s frame";
    }
}

}  // namespace

// A control's client pixels as they stand on the screen.
std::vector<COLORREF> ShownPixels(HWND control) {
    RECT box;
    GetClientRect(control, &box);
    HDC context = GetDC(control);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < box.bottom; ++y) {
        for (int x = 0; x < box.right; ++x) pixels.push_back(GetPixel(context, x, y));
    }
    ReleaseDC(control, context);
    return pixels;
}

std::size_t Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    std::size_t differing = 0;
    for (std::size_t at = 0; at < std::min(a.size(), b.size()); ++at) differing += a[at] != b[at] ? 1U : 0U;
    return differing;
}

// What a window of this thread was sent of WM_CHANGEUISTATE, as the system hands it over.
std::vector<WPARAM> UiStateChanges;
LRESULT CALLBACK WatchUiState(int code, WPARAM sent, LPARAM message) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(message);
    if (code == HC_ACTION && call->message == WM_CHANGEUISTATE) UiStateChanges.push_back(call->wParam);
    return CallNextHookEx(nullptr, code, sent, message);
}

// The keyboard's focus as the system draws it: the window turns the keyboard cues on
// at a Tab, as the dialog manager does (WM_CHANGEUISTATE, UIS_CLEAR of UISF_HIDEFOCUS:
// Windows hides a button's focus rectangle until then; Wine always shows it), and the
// focused button shows its dotted rectangle (at least a dot every other pixel of an
// outline inside its edge). A field shows its caret: the system's caret is in it (what
// magnifiers and screen readers follow), and its pixels, at one blink or another,
// show it. Regression: the window took Tab itself and never turned the cues on.
TEST(Form1Win32Readability, TheSystemDrawsTheKeyboardFocusOnceTheKeyboardIsUsed) {
    TForm1 form(Example);
    ShowActive(form);
    const HWND button = form.ControlHandle(TControl::Button1);
    const auto repainted = [](HWND control) {
        RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        return ShownPixels(control);
    };
    const std::vector<COLORREF> unfocused = repainted(button);
    UiStateChanges.clear();
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchUiState, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    PressKey(form, VK_TAB);
    PressKey(form, VK_TAB);
    PumpMessages();
    UnhookWindowsHookEx(hook);
    ASSERT_EQ(GetFocus(), button);
    EXPECT_NE(std::find(UiStateChanges.begin(), UiStateChanges.end(), MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS)),
              UiStateChanges.end())
        << "the keyboard cues were not turned on";
    EXPECT_EQ(SendMessageW(button, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0) << "the keyboard cues are off";
    RECT box;
    GetClientRect(button, &box);
    const std::size_t outline = static_cast<std::size_t>(box.right + box.bottom - 12);  // 2 (w + h - 12) / 2
    EXPECT_GE(Differing(repainted(button), unfocused), outline) << "no focus rectangle on the focused button";

    // Back to the price field, by keyboard: the caret is there and is drawn.
    const HWND field = form.ControlHandle(TControl::LabeledEdit1);
    SetWindowTextW(field, L"12");
    const std::vector<COLORREF> empty = repainted(field);
    PressKey(form, VK_TAB, {.Shift = true});
    PressKey(form, VK_TAB, {.Shift = true});
    PumpMessages();
    ASSERT_EQ(GetFocus(), field);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &thread));
    EXPECT_EQ(thread.hwndCaret, field);
    EXPECT_GT(thread.rcCaret.bottom - thread.rcCaret.top, 0) << "the caret has no height";
    // The caret blinks: the field's pixels are looked at across two blinks at most.
    const UINT blink = GetCaretBlinkTime();
    bool caretSeen = false;
    const DWORD start = GetTickCount();
    do {
        PumpMessages();
        const std::vector<COLORREF> shown = ShownPixels(field);
        // The caret's own column, beyond the selection's pixels: the text is selected.
        RECT client;
        GetClientRect(field, &client);
        const auto x = static_cast<std::size_t>(thread.rcCaret.left);
        for (auto y = static_cast<std::size_t>(thread.rcCaret.top); y < static_cast<std::size_t>(thread.rcCaret.bottom); ++y) {
            const std::size_t at = y * static_cast<std::size_t>(client.right) + x;
            if (at < shown.size() && shown[at] != empty[at]) caretSeen = true;
        }
        Sleep(20);
    } while (!caretSeen && GetTickCount() - start < 2 * blink + 200);
    EXPECT_TRUE(caretSeen) << "the caret was not drawn in " << 2 * blink + 200 << " ms";
}
