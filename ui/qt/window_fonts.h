// The window's fonts: Tahoma at the window's character heights (11 px, and 13 px
// bold for the total), or a sans face of the same pixel sizes where Tahoma is missing.
#pragma once

#include <QFont>

#include "ui/model/density.h"
#include "ui/model/form_design.h"

// Makes the Tahoma file of the system known to the application. fontconfig
// does not index the folder it is installed in.
void RegisterWindowFonts();

// The window font at a character height, 11 px at the design density.
QFont WindowFont(int characterHeight = Form1Design.WindowFont.CharacterHeight);

// Label2's own font, bold, 13 px at the design density.
QFont TotalFont(int characterHeight = Form1Design.TotalFont.CharacterHeight);

// A line of text in the font as Windows lays it out, from the metrics of the face Qt
// draws it with: its height (M for the window font) and its baseline. Tahoma's are
// 13 and 11 at 11 px, where Qt's own are the same, and 21 and 17 at 17 px, where
// Qt's are 17 and 13. The toolkit's own where the face has no Windows metrics.
struct TWindowsLine {
    int Height;
    int Ascent;
};
TWindowsLine WindowsLineOf(const QFont& font);
