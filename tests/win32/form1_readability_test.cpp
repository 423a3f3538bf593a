// What the eye gets of the Win32 window's own drawing: the total readable on a dark
// face, and the engraved labels.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>
#include <windows.h>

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
        if (ContrastRatio({128, 0, 0}, Colour(face.Face)) >= MinimumTextContrast) {
            EXPECT_NEAR(total, ContrastRatio({128, 0, 0}, Colour(face.Face)), 0.01) << face.Name << ": not maroon";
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
