// A label's caption drawn as DrawText draws it at the top of its box (CR, LF or CRLF
// start a line, word wrap at spaces, tabs every eight average characters, no '&'
// prefixes, left or centred), with two differences: a space-like group mark the font
// lacks is drawn as a space it has (WithSpacesTheFontHas); and where the font lacks
// another glyph of the caption (the currency symbol "₴" in a Tahoma without it,
// anything the user's settings bring), that character is drawn by Uniscribe with its font
// linking and fallback, from a face that has it, the rest in the font, and the
// lines are broken and centred by the widths drawn. (Tabs are expanded only in a
// caption that needs no fallback; this program's captions have none.)
//
//   DrawCaptionText(dc, L"на суму 1 584,00 грн.", box, DT_CENTER, true) -> DrawText's own drawing
//   DrawCaptionText(dc, L"на суму 1 584,00 ₴", box, DT_CENTER, true)    -> "₴" from a face that has it
#pragma once

#include <string>
#include <windows.h>

// The text with each space-like group mark the DC's font lacks as a space it has
// (space_like_marks.h): what a caption draws, and what the log pane is given.
std::wstring WithSpacesTheFontHas(HDC context, std::wstring text);

// alignment: DT_LEFT or DT_CENTER; the DC's font, text colour and background mode.
void DrawCaptionText(HDC context, const std::wstring& caption, const RECT& box, UINT alignment, bool wordWrap);
