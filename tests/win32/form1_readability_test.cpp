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

}  // namespace
