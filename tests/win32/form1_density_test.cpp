// The window at the screen's density, as Wine reports it: 96 dpi in the test prefix,
// or what at_density.sh set in its LogPixels. The window font 11 x density / 96 px,
// then every rectangle, the client size and Label2's point size by the measured "0"
// of that font.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <windows.h>

#include "ui/model/density.h"
#include "ui/win32/fonts.h"
#include "ui/win32/form1.h"

namespace {

int FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return -font.lfHeight;
}

TEST(Form1Win32Density, TheLayoutFollowsTheDensityByTheRule) {
    // The test prefix's own density unless at_density.sh set another.
    const char* expected = std::getenv("SALES_EXPECTED_DPI");
    HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(density, expected != nullptr ? std::atoi(expected) : 96) << "the screen's density is not the one set";

    const TRegionalSettings settings = {",", " ", "грн.", 3, 8};
    TForm1 form(settings);
    const int fontHeight = WindowFontHeight(density);
    const HFONT probe = CreateDesignedFont(Form1Design.WindowFont, fontHeight);
    const TFittedLayout layout = FitToDensity(density, CellHeight(probe));
    DeleteObject(probe);

    EXPECT_EQ(FontHeight(form.ControlHandle(TControl::Button1)), fontHeight);
    EXPECT_EQ(FontHeight(form.ControlHandle(TControl::Label2)), layout.TotalFontHeight);
    EXPECT_EQ(layout.TotalFontHeight, MulDiv(layout.TotalFontPoints, density, 72));
    RECT client;
    GetClientRect(form.WindowHandle(), &client);
    EXPECT_EQ(client.right, layout.Client.Width);
    EXPECT_EQ(client.bottom, layout.Client.Height);
    for (const TControlDesign& design : Form1Controls) {
        RECT box;
        GetWindowRect(form.ControlHandle(design.Name), &box);
        MapWindowPoints(nullptr, form.WindowHandle(), reinterpret_cast<POINT*>(&box), 2);
        const TBox fitted = layout.Box(design.Name);
        EXPECT_EQ((TBox{box.left, box.top, box.right - box.left, box.bottom - box.top}), fitted) << design.Identifier;
    }
    std::printf("%d dpi: window font %d px, M %d, Label2 %d pt = %d px, client %d x %d\n", density, fontHeight,
                layout.CellHeight, layout.TotalFontPoints, layout.TotalFontHeight, layout.Client.Width,
                layout.Client.Height);

    // What windows_density.sh then measures of sales.exe from outside: the client size,
    // Label2's box and the pitch of its lines (the total font's line height).
    if (const char* file = std::getenv("SALES_LAYOUT_FILE")) {
        HDC context = GetDC(nullptr);
        const HGDIOBJ previous =
            SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(form.ControlHandle(TControl::Label2), WM_GETFONT,
                                                                        0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(context, &metrics);
        SelectObject(context, previous);
        ReleaseDC(nullptr, context);
        const TBox total = layout.Box(TControl::Label2);
        FILE* out = std::fopen(file, "wb");  // a line end of LF alone, for the shell
        ASSERT_NE(out, nullptr);
        std::fprintf(out, "%d %d %d %d %d %d %ld\n", layout.Client.Width, layout.Client.Height, total.Left, total.Top,
                     total.Width, total.Height, static_cast<long>(metrics.tmHeight));
        std::fclose(out);
    }
}

}  // namespace
