// The window at the screen's density, as Wine reports it: 96 dpi in the test prefix,
// or what at_density.sh set in its LogPixels. The window font, every rectangle, the
// client size and Label2's font are those of the truth table for that density.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <utility>
#include <vector>
#include <windows.h>

#include "density_truth.h"
#include "log_truth.h"
#include "ui/model/density.h"
#include "ui/win32/button.h"
#include "ui/win32/fonts.h"
#include "ui/win32/form1.h"
#include "ui/win32/label.h"
#include "ui/win32/wide_text.h"
#include "win32_test_support.h"

namespace {

const TRegionalSettings Example = {",", " ", "грн.", 3, 8};

int ScreenDensity() {
    HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return density;
}

int FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return -font.lfHeight;
}

TEST(Form1Win32Density, TheLayoutFollowsTheDensityByTheRule) {
    // The test prefix's own density unless at_density.sh set another.
    const char* expected = std::getenv("SALES_EXPECTED_DPI");
    const int density = ScreenDensity();
    ASSERT_EQ(density, expected != nullptr ? std::atoi(expected) : 96) << "the screen's density is not the one set";

    const TDensityTruth* truth = DensityTruthAt(density);
    ASSERT_NE(truth, nullptr) << "no row of the table for " << density << " dpi";
    TForm1 form(Example);

    EXPECT_EQ(FontHeight(form.ControlHandle(TControl::Button1)), truth->WindowFontHeight);
    EXPECT_EQ(FontHeight(form.ControlHandle(TControl::Label2)), truth->TotalHeight);
    RECT client;
    GetClientRect(form.WindowHandle(), &client);
    EXPECT_EQ(client.right, truth->Client.Width);
    EXPECT_EQ(client.bottom, truth->Client.Height);
    for (std::size_t at = 0; at < Form1Controls.size(); ++at) {
        RECT box;
        GetWindowRect(form.ControlHandle(Form1Controls[at].Name), &box);
        MapWindowPoints(nullptr, form.WindowHandle(), reinterpret_cast<POINT*>(&box), 2);
        EXPECT_EQ((TBox{box.left, box.top, box.right - box.left, box.bottom - box.top}), truth->Boxes[at])
            << TruthBoxNames[at] << " at " << density << " dpi";
    }
    std::printf("%d dpi: window font %d px, M %d, Label2 %d pt = %d px, client %ld x %ld\n", density,
                FontHeight(form.ControlHandle(TControl::Button1)), CellHeight(reinterpret_cast<HFONT>(SendMessageW(
                    form.ControlHandle(TControl::Button1), WM_GETFONT, 0, 0))),
                truth->TotalPoints, FontHeight(form.ControlHandle(TControl::Label2)), client.right, client.bottom);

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
        const TBox total = truth->Boxes[2];
        FILE* out = std::fopen(file, "wb");  // a line end of LF alone, for the shell
        ASSERT_NE(out, nullptr);
        std::fprintf(out, "%d %d %d %d %d %d %ld\n", truth->Client.Width, truth->Client.Height, total.Left, total.Top,
                     total.Width, total.Height, static_cast<long>(metrics.tmHeight));
        std::fclose(out);
    }
}

// Moved to a monitor of each other density of the table, and back: Windows tells the
// window (WM_DPICHANGED, with the rectangle it suggests), and every control, font
// and field label is the table's for the new density.
TEST(Form1Win32Density, MovingToAMonitorOfAnotherDensityRefitsTheWindow) {
    TForm1 form(Example);
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);
    std::vector<const TDensityTruth*> route;
    for (const TDensityTruth& row : TahomaDensityTruth()) route.push_back(&row);
    route.push_back(DensityTruthAt(96));
    for (const TDensityTruth* truth : route) {
        SIZE asked{};
        ASSERT_TRUE(SendMessageW(form.WindowHandle(), WM_GETDPISCALEDSIZE, static_cast<WPARAM>(truth->Density),
                                 reinterpret_cast<LPARAM>(&asked)))
            << truth->Name;
        RECT window;
        GetWindowRect(form.WindowHandle(), &window);
        const RECT suggested = {window.left, window.top, window.left + asked.cx, window.top + asked.cy};
        SendMessageW(form.WindowHandle(), WM_DPICHANGED, MAKEWPARAM(truth->Density, truth->Density),
                     reinterpret_cast<LPARAM>(&suggested));
        GetWindowRect(form.WindowHandle(), &window);
        EXPECT_EQ(window.right - window.left, asked.cx) << truth->Name << ": not the suggested rectangle";
        EXPECT_EQ(window.bottom - window.top, asked.cy) << truth->Name;
        // The frame Windows gives the table's client at that density (regression: the
        // 96 dpi frame asked for any density). Wine draws the frame at the system's
        // density whatever the window's, so there the client is not measured.
        RECT frame = {0, 0, truth->Client.Width, truth->Client.Height};
        ASSERT_TRUE(AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongW(form.WindowHandle(), GWL_STYLE)),
                                             FALSE, 0, static_cast<UINT>(truth->Density)));
        EXPECT_EQ(asked.cx, frame.right - frame.left) << truth->Name << ": not the frame for the table's client";
        EXPECT_EQ(asked.cy, frame.bottom - frame.top) << truth->Name;
        EXPECT_EQ(FontHeight(form.ControlHandle(TControl::Button1)), truth->WindowFontHeight) << truth->Name;
        EXPECT_EQ(FontHeight(form.ControlHandle(TControl::Label2)), truth->TotalHeight) << truth->Name;
        for (std::size_t at = 0; at < Form1Controls.size(); ++at) {
            RECT box;
            GetWindowRect(form.ControlHandle(Form1Controls[at].Name), &box);
            MapWindowPoints(nullptr, form.WindowHandle(), reinterpret_cast<POINT*>(&box), 2);
            EXPECT_EQ((TBox{box.left, box.top, box.right - box.left, box.bottom - box.top}), truth->Boxes[at])
                << truth->Name << ", " << Form1Controls[at].Identifier;
        }
        // The price field's label: 3 px to its field's left, as high as a line of the new font.
        RECT label, field;
        GetWindowRect(form.FieldLabelHandle(TControl::LabeledEdit1), &label);
        GetWindowRect(form.ControlHandle(TControl::LabeledEdit1), &field);
        EXPECT_EQ(label.right, field.left - 3) << truth->Name;
        EXPECT_EQ(label.bottom - label.top, truth->CellHeight) << truth->Name;
    }
}

// Every message waiting for this thread's windows handled, their paints included.
void HandleWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The window's client pixels as they stand on its surface, nothing asked to paint.
std::vector<COLORREF> ClientPixels(HWND window, const TExtent& client) {
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), client.Width, -client.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP picture = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, client.Width, client.Height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const COLORREF*>(bits);
    std::vector<COLORREF> pixels(first, first + static_cast<std::ptrdiff_t>(client.Width) * client.Height);
    SelectObject(memory, previous);
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return pixels;
}

// The example's four goods, the total shown: the log, the total and every control but
// the log disabled.
void EnterTheExample(TForm1& form) {
    for (const auto& [price, quantity] : {std::pair{L"12,5", L"2"}, {L"3", L"10"}, {L"7,25", L"4"}, {L"1500", L"1"}}) {
        Enter(form, price, quantity);
    }
    Click(form, TControl::Button2);
}

void MoveToDensity(TForm1& form, int density) {
    SIZE asked{};
    SendMessageW(form.WindowHandle(), WM_GETDPISCALEDSIZE, static_cast<WPARAM>(density), reinterpret_cast<LPARAM>(&asked));
    RECT window;
    GetWindowRect(form.WindowHandle(), &window);
    const RECT suggested = {window.left, window.top, window.left + asked.cx, window.top + asked.cy};
    SendMessageW(form.WindowHandle(), WM_DPICHANGED, MAKEWPARAM(density, density), reinterpret_cast<LPARAM>(&suggested));
}

// A window moved to a monitor of another density looks as one that started there: the
// whole window is painted anew, nothing of the old density's paint is left. Moved
// 96 -> 120 -> 144 -> 192 -> 288 -> 96 with goods, the total and disabled controls
// shown, it is pixel for pixel a window fitted to each density before it was first
// painted. Regression: the old picture and captions stayed over the new ones.
TEST(Form1Win32Density, AMovedWindowIsPaintedAsOneStartedAtTheNewDensity) {
    TForm1 moved(Example);
    ShowWindow(moved.WindowHandle(), SW_SHOWNORMAL);
    EnterTheExample(moved);
    HandleWaitingMessages();
    std::vector<const TDensityTruth*> route;
    for (const TDensityTruth& row : TahomaDensityTruth()) {
        if (row.Density != ScreenDensity()) route.push_back(&row);
    }
    route.push_back(DensityTruthAt(ScreenDensity()));
    for (const TDensityTruth* truth : route) {
        MoveToDensity(moved, truth->Density);
        HandleWaitingMessages();

        TForm1 started(Example);
        MoveToDensity(started, truth->Density);
        ShowWindow(started.WindowHandle(), SW_SHOWNORMAL);
        EnterTheExample(started);
        HandleWaitingMessages();
        const std::vector<COLORREF> expected = ClientPixels(started.WindowHandle(), truth->Client);
        const std::vector<COLORREF> shown = ClientPixels(moved.WindowHandle(), truth->Client);
        std::size_t differing = 0;
        for (std::size_t at = 0; at < shown.size(); ++at) if (shown[at] != expected[at]) ++differing;
        EXPECT_EQ(differing, 0u) << truth->Name << ": pixels unlike a window started there";
    }
}

HFONT FontOf(HWND window);

// A label like the total, in its box and font, with another caption (centred and
// wrapped as the total, unless told otherwise): its pixels.
std::vector<COLORREF> LabelPixels(TForm1& form, const TBox& box, const std::wstring& caption, HFONT font,
                                  TTextAlignment alignment = TTextAlignment::Centre, bool wordWrap = true) {
    HWND label = CreateLabel(form.WindowHandle(), {0, 0, box.Width, box.Height}, caption, alignment, wordWrap,
                             Form1Design.TotalFont.Colour, L"");
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowPos(label, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    std::vector<COLORREF> pixels = ClientPixels(label, {box.Width, box.Height});
    DestroyWindow(label);
    return pixels;
}

int DarkPixels(const std::vector<COLORREF>& pixels) {
    int dark = 0;
    for (const COLORREF pixel : pixels) {
        if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 160) ++dark;
    }
    return dark;
}

// Every character of the total has a glyph, at every density: uk-UA's currency symbol
// "₴", which the window's Tahoma lacks, comes from a face that has it, bold as the
// rest, and is no missing-glyph box (the total drawn with a character no face has in
// its place looks otherwise). Regression: the total ended in an empty box.
TEST(Form1Win32Density, TheTotalsCurrencySymbolHasAGlyphBoldAsTheRest) {
    const TRegionalSettings hryvnia = {",", " ", "₴", 3, 8};
    TForm1 form(hryvnia);
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);
    EnterTheExample(form);
    const HWND total = form.ControlHandle(TControl::Label2);
    const std::wstring caption = WindowText(total);
    ASSERT_EQ(caption.substr(caption.size() - 2), L" ₴");
    RECT client;
    GetClientRect(total, &client);
    const TBox box = {0, 0, client.right, client.bottom};
    const HFONT font = FontOf(total);
    std::wstring boxed = caption;
    boxed.back() = L'\uE000';  // a private-use character: the missing-glyph box
    EXPECT_TRUE(LabelPixels(form, box, caption, font) != LabelPixels(form, box, boxed, font))
        << "\"₴\" is drawn as the missing-glyph box at " << ScreenDensity() << " dpi";
    LOGFONTW regular{};
    GetObjectW(font, sizeof regular, &regular);
    regular.lfWeight = FW_NORMAL;
    const HFONT regularFont = CreateFontIndirectW(&regular);
    const int bold = DarkPixels(LabelPixels(form, box, L"₴", font));
    const int thin = DarkPixels(LabelPixels(form, box, L"₴", regularFont));
    DeleteObject(regularFont);
    EXPECT_GT(bold, thin * 1.15) << "\"₴\" is not bold at " << ScreenDensity() << " dpi";
}

// The columns of a caption's ink, drawn as Label2 draws it but from the left: those
// unlike the label's face.
std::vector<bool> InkColumns(TForm1& form, const TBox& box, const std::wstring& caption, HFONT font) {
    const std::vector<COLORREF> pixels = LabelPixels(form, box, caption, font, TTextAlignment::Left, false);
    std::vector<bool> inked(static_cast<std::size_t>(box.Width), false);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        if (pixels[at] != pixels[0]) inked[at % static_cast<std::size_t>(box.Width)] = true;
    }
    return inked;
}

// A currency symbol the face lacks, drawn from the fallback face, stands as far from
// the amount as the face's own "€" does: the blank columns between the last digit's
// ink and the symbol's within a pixel of those before "€", for each symbol tried, at
// every density. Regression: 12 px before "₪" at 96 dpi, 5 before "€".
TEST(Form1Win32Density, AStandInGlyphIsSpacedAsTheFacesOwnText) {
    TForm1 form(Example);
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);
    const HWND total = form.ControlHandle(TControl::Label2);
    const HFONT font = FontOf(total);
    RECT client;
    GetClientRect(total, &client);
    const TBox box = {0, 0, client.right, client.bottom};
    const std::wstring amount = L"1 234,00 ";
    const std::vector<bool> digits = InkColumns(form, box, amount, font);
    const auto lastDigit = static_cast<int>(std::find(digits.rbegin(), digits.rend(), true).base() - digits.begin()) - 1;
    ASSERT_GT(lastDigit, 0) << "the amount drew no ink";
    const auto gapBefore = [&](const std::wstring& symbol) {
        const std::vector<bool> shown = InkColumns(form, box, amount + symbol, font);
        const auto first = std::find(shown.begin() + lastDigit + 1, shown.end(), true);
        return first == shown.end() ? -1 : static_cast<int>(first - shown.begin()) - lastDigit - 1;
    };
    const int own = gapBefore(L"€");
    ASSERT_GT(own, 0) << "no gap before the face's own \"€\"";
    for (const wchar_t* symbol : {L"₹", L"₺", L"₪", L"₩", L"₽", L"₸", L"₫", L"฿", L"₴"}) {
        const int gap = gapBefore(symbol);
        EXPECT_LE(std::abs(gap - own), 1) << "before U+" << std::hex << static_cast<unsigned>(*symbol) << std::dec << ": "
                                          << gap << " px, before \"€\" " << own << " px, at " << ScreenDensity() << " dpi";
    }
}

// fr-FR's group mark on Windows 10 and 11, U+202F, which the window's Tahoma lacks:
// the total draws it as the face's no-break space, never as the missing-glyph box,
// and the log pane, which draws with its font alone, is given that space. The
// total's own text keeps the mark (what a screen reader reads). Regression: the
// total read "3 □109,00 €" and the log "1□500,00 €".
TEST(Form1Win32Density, AGroupMarkTheFaceLacksIsDrawnAsItsNoBreakSpace) {
    const TRegionalSettings french = {",", "\u202F", "€", 3, 8};
    TForm1 form(french);
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);
    EnterTheExample(form);
    const HWND total = form.ControlHandle(TControl::Label2);
    const HFONT font = FontOf(total);
    HDC context = GetDC(total);
    const HGDIOBJ previous = SelectObject(context, font);
    WORD glyph = 0;
    const wchar_t mark = L'\u202F';
    GetGlyphIndicesW(context, &mark, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(context, previous);
    ReleaseDC(total, context);
    ASSERT_EQ(glyph, 0xFFFF) << "the face has U+202F: nothing to stand in for";

    const std::wstring caption = WindowText(total);
    ASSERT_NE(caption.find(L"1\u202F584,00 €"), std::wstring::npos) << "the total's text lost its group mark";
    RECT client;
    GetClientRect(total, &client);
    const TBox box = {0, 0, client.right, client.bottom};
    std::wstring asNoBreakSpace = caption, boxed = caption;
    std::replace(asNoBreakSpace.begin(), asNoBreakSpace.end(), L'\u202F', L'\u00A0');
    std::replace(boxed.begin(), boxed.end(), L'\u202F', L'\uE000');  // a private-use character: the box
    const std::vector<COLORREF> drawn = LabelPixels(form, box, caption, font);
    EXPECT_TRUE(drawn == LabelPixels(form, box, asNoBreakSpace, font))
        << "the group mark is not drawn as the no-break space at " << ScreenDensity() << " dpi";
    EXPECT_TRUE(drawn != LabelPixels(form, box, boxed, font)) << "the group mark is drawn as the missing-glyph box";

    const std::wstring log = LogText(form);
    EXPECT_EQ(log.find(L'\u202F'), std::wstring::npos) << "the log holds a mark its font lacks";
    EXPECT_NE(log.find(L"1\u00A0500,00 €"), std::wstring::npos) << "the log's group mark is not the no-break space";
}

// At every density the log wraps only the lines that wrap at 96 dpi, the same lines
// as the Qt window's: each alone, and the display lines it takes at 96 dpi, at most.
TEST(Form1Win32Density, TheLogWrapsTheSameLinesAtEveryDensity) {
    const int density = ScreenDensity();
    TForm1 form(Example);
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);
    const HWND memo = form.ControlHandle(TControl::Memo1);
    for (const auto& [line, displayLines] : LogWrapTruth()) {
        SetWindowTextW(memo, Wide(line).c_str());
        const auto taken = static_cast<int>(SendMessageW(memo, EM_GETLINECOUNT, 0, 0));
        if (density == 96) {
            EXPECT_EQ(taken, displayLines) << line;
        } else {
            EXPECT_LE(taken, displayLines) << line << " at " << density << " dpi";
        }
    }
}

// The pixels of a window's client area darker than grey 160: its caption's ink on
// the light face.
int InkPixels(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    RECT box;
    GetClientRect(window, &box);
    HDC context = GetDC(window);
    int ink = 0;
    for (int y = 0; y < box.bottom; ++y) {
        for (int x = 0; x < box.right; ++x) {
            const COLORREF pixel = GetPixel(context, x, y);
            ink += pixel != CLR_INVALID && (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel)) < 3 * 160 ? 1 : 0;
        }
    }
    ReleaseDC(window, context);
    return ink;
}

HFONT FontOf(HWND window) { return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)); }

// At every density each caption is drawn whole, no line or part of one cut off at the
// bottom: a label holds all the ink the same label draws in a box twice as tall (and
// as wide, so that it wraps alike; an anti-aliased fringe past the last glyph's
// advance, which Wine draws at 120 dpi, is cut in both), and a button's caption the
// ink of the same button twice as tall, within 3 %, as it is centred anew. The
// heading too (regression: its box was a pixel short of its two lines).
TEST(Form1Win32Density, EveryCaptionIsDrawnWhole) {
    const int density = ScreenDensity();
    TForm1 form(Example);
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);
    // A label against the same label in a box twice as tall.
    const auto expectWhole = [&](const char* name, HWND label, TTextAlignment alignment, bool wordWrap,
                                 std::optional<TColour> colour) {
        RECT box;
        GetClientRect(label, &box);
        HWND free = CreateLabel(form.WindowHandle(), {0, 0, box.right, 2 * box.bottom}, WindowText(label),
                                alignment, wordWrap, colour, L"");
        SendMessageW(free, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(label)), FALSE);
        SetWindowPos(free, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        const int shown = InkPixels(label);
        EXPECT_GT(shown, 0) << name;
        EXPECT_EQ(shown, InkPixels(free)) << name << " is cut at " << density << " dpi";
        DestroyWindow(free);
    };
    // The heading, the field labels and the buttons while enabled, in the window-text colour.
    expectWhole("the heading", form.ControlHandle(TControl::Label1), TTextAlignment::Centre, true, {});
    expectWhole("the price label", form.FieldLabelHandle(TControl::LabeledEdit1), TTextAlignment::Left, false, {});
    expectWhole("the quantity label", form.FieldLabelHandle(TControl::LabeledEdit2), TTextAlignment::Left, false, {});
    for (const TControl name : {TControl::Button1, TControl::Button2}) {
        const HWND button = form.ControlHandle(name);
        RECT box;
        GetClientRect(button, &box);
        HWND free = CreateButton(form.WindowHandle(), {0, 0, box.right, 2 * box.bottom}, WindowText(button), 999);
        SendMessageW(free, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(button)), FALSE);
        SetWindowPos(free, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        const int shown = InkPixels(button), whole = InkPixels(free);
        EXPECT_GT(shown, 0) << ControlDesign(name).Identifier;
        EXPECT_NEAR(shown, whole, whole * 0.03) << ControlDesign(name).Identifier << " is cut at " << density << " dpi";
        DestroyWindow(free);
    }
    for (const auto& [price, quantity] : {std::pair{L"12,5", L"2"}, {L"3", L"10"}, {L"7,25", L"4"}, {L"1500", L"1"}}) {
        Enter(form, price, quantity);
    }
    Click(form, TControl::Button2);
    expectWhole("the total", form.ControlHandle(TControl::Label2), TTextAlignment::Centre, true,
                Form1Design.TotalFont.Colour);
}

}  // namespace

// Where a control's first character stands, from its outer left edge: as the edit
// control reports it (EM_POSFROMCHAR, client coordinates) plus its edge. (Its pixels
// under Wine agree but at 120 dpi, where the ink of "Н" starts a pixel right of its
// left bearing's promise.)
int TextInset(HWND control) {
    SetWindowTextW(control, L"Н");
    RECT outer;
    GetWindowRect(control, &outer);
    POINT client{0, 0};
    ClientToScreen(control, &client);
    const auto position = static_cast<DWORD>(SendMessageW(control, EM_POSFROMCHAR, 0, 0));
    return static_cast<int>(client.x - outer.left) + static_cast<short>(LOWORD(position));
}

// The text of the fields and of the log starts where the Windows edit control puts it,
// as the table says, at every density. The focus is on a button: no caret in the way.
TEST(Form1Win32Density, TheTextStartsAtTheTablesInset) {
    const TDensityTruth* truth = DensityTruthAt(ScreenDensity());
    ASSERT_NE(truth, nullptr);
    TForm1 form(Example);
    ShowWindow(form.WindowHandle(), SW_SHOWNORMAL);
    SetFocus(form.ControlHandle(TControl::Button1));
    HandleWaitingMessages();
    for (const TControl control : {TControl::LabeledEdit1, TControl::LabeledEdit2, TControl::Memo1}) {
        EXPECT_EQ(TextInset(form.ControlHandle(control)), truth->TextInset)
            << ControlDesign(control).Identifier << " at " << truth->Density << " dpi";
    }
}
