// What assistive technology and the eye get of the Win32 window's own controls:
// the labels, the picture and the total caption named through Active
// Accessibility, and the total readable on a dark face.
#include <gtest/gtest.h>
#include <oleacc.h>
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

struct TAccessibleRead {
    std::wstring Name;
    long Role = 0;
    RECT Place{};
};

TAccessibleRead ReadAccessible(HWND window) {
    TAccessibleRead read;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return read;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(self, &name)) && name != nullptr) {
        read.Name = name;
        SysFreeString(name);
    }
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) read.Role = role.lVal;
    long left = 0, top = 0, width = 0, height = 0;
    if (SUCCEEDED(object->accLocation(&left, &top, &width, &height, self))) {
        read.Place = {left, top, left + width, top + height};
    }
    object->Release();
    return read;
}

void ExpectNamed(HWND window, const std::wstring& name, long role) {
    const TAccessibleRead read = ReadAccessible(window);
    EXPECT_EQ(read.Name, name);
    EXPECT_EQ(read.Role, role);
    RECT onScreen;
    GetWindowRect(window, &onScreen);
    EXPECT_TRUE(EqualRect(&read.Place, &onScreen)) << "the standard object's place is not the window's";
}

TEST(Form1Win32Readability, TheLabelsThePictureAndTheTotalAreNamedToAssistiveTechnology) {
    TForm1 form(Example);
    ShowActive(form);
    ExpectNamed(form.ControlHandle(TControl::Label1), L"Розрахунок вартості проданих товарів:", ROLE_SYSTEM_STATICTEXT);
    ExpectNamed(form.FieldLabelHandle(TControl::LabeledEdit1), L"Ціна (в грн.):", ROLE_SYSTEM_STATICTEXT);
    ExpectNamed(form.FieldLabelHandle(TControl::LabeledEdit2), L"Кількість:", ROLE_SYSTEM_STATICTEXT);
    ExpectNamed(form.ControlHandle(TControl::Image1), L"Ноутбук із синьо-жовтою емблемою на екрані",
                ROLE_SYSTEM_GRAPHIC);
    ExpectNamed(form.ControlHandle(TControl::Label2), L"Загальна сума", ROLE_SYSTEM_STATICTEXT);
    for (const auto& [price, quantity] : {std::pair{L"12,5", L"2"}, {L"3", L"10"}, {L"7,25", L"4"}, {L"1500", L"1"}}) {
        Enter(form, price, quantity);
    }
    PressKey(form, VK_RETURN);
    ExpectNamed(form.ControlHandle(TControl::Label2), L"Всього продано товарів на суму 1 584,00 грн.",
                ROLE_SYSTEM_STATICTEXT);
}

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
};

// Maroon where it reads on the face; on a dark face, or a high-contrast black one, the
// same red lightened; the engraved labels at 3:1 on each.
TEST(Form1Win32Readability, TheTotalAndTheDisabledLabelsReadOnEveryFace) {
    const std::vector<TFaceCase> faces = {
        {"the light face", RGB(240, 240, 240), RGB(160, 160, 160)},
        {"a dark face", RGB(53, 53, 53), RGB(70, 70, 70)},
        {"high contrast black", RGB(0, 0, 0), RGB(40, 40, 40)},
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
    }
}

}  // namespace
