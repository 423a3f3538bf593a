/*
 * Makes the window's fonts and measures text on a borrowed screen context, without drawing. The
 * fonts belong to the caller, who deletes them.
 */
#include "ui/win32/fonts.h"

#include "ui/win32/wide_text.h"

HFONT CreateDesignedFont(const TFontDesign& design, int characterHeight) {
    // Negative, so that the height is that of the characters and not of the cell with its internal
    // leading.
    return CreateFontW(-characterHeight, 0, 0, 0, design.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Wide(design.Face).c_str());
}

int CellHeight(HFONT font) {
    HDC context = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(context, font);
    // Stays zero if the measuring call fails.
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
    // With DT_CALCRECT the box is only grown to fit the text.
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT | DT_EXPANDTABS);
    SelectObject(context, previous);
    ReleaseDC(nullptr, context);
    return {box.right - box.left, box.bottom - box.top};
}
