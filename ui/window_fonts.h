// The window's fonts: Tahoma at the window's character heights (11 px, and 13 px
// bold for the total), or a sans face of the same pixel sizes where Tahoma is missing.
#pragma once

#include <QFont>

// Makes the Tahoma file of the system known to the application. fontconfig
// does not index the folder it is installed in.
void RegisterWindowFonts();

// Character height 11 px, in the window-text colour.
QFont WindowFont();

// Label2's font: character height 13 px, bold.
QFont TotalFont();
