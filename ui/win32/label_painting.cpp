/*
 * Paints a label over its whole client area: the button face first, then the caption in an ink
 * that CaptionInk picks from the system colours, the label's own colour, its enabled state and
 * high contrast. Colours, font and caption are read again at each paint and none is kept here, so
 * a repaint is enough to show a change.
 */
#include "ui/win32/label_painting.h"

#include "ui/model/readable_colour.h"
#include "ui/win32/caption_text.h"
#include "ui/win32/wide_text.h"

namespace {

COLORREF ColourRef(TColour colour) { return RGB(colour.Red, colour.Green, colour.Blue); }

TColour ModelColour(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

// Read at every paint: the window repaints whole when the setting changes.
bool HighContrastOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != FALSE &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace

void PaintLabel(HWND label, const TLabelLook& look) {
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(label, &paint);
    RECT box;
    GetClientRect(label, &box);
    FillRect(context, &box, GetSysColorBrush(COLOR_BTNFACE));
    const TColour face = ModelColour(GetSysColor(COLOR_BTNFACE));
    const std::wstring caption = WindowText(label);
    SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    // Opaque text would fill its background over the highlight copy drawn beneath it.
    SetBkMode(context, TRANSPARENT);
    const auto draw = [&](RECT where, COLORREF colour) {
        SetTextColor(context, colour);
        DrawCaptionText(context, caption, where, look.Alignment, look.WordWrap);
    };
    const TCaptionColours colours = {face, ModelColour(GetSysColor(COLOR_WINDOWTEXT)),
                                     ModelColour(GetSysColor(COLOR_BTNSHADOW)), ModelColour(GetSysColor(COLOR_GRAYTEXT)),
                                     ModelColour(GetSysColor(COLOR_BTNHIGHLIGHT))};
    const TCaptionInk ink = CaptionInk(colours, look.Colour, IsWindowEnabled(label) != FALSE, HighContrastOn());
    // The highlight copy goes first, so that the ink lies over it. All four edges move by one
    // pixel, which keeps the width for wrapping: 0, 0, 80, 16 becomes 1, 1, 81, 17.
    if (ink.Engraved) draw({box.left + 1, box.top + 1, box.right + 1, box.bottom + 1}, ColourRef(colours.Highlight));
    draw(box, ColourRef(ink.Ink));
    EndPaint(label, &paint);
}
