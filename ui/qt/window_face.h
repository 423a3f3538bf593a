// The window face as the window draws it: the Tahoma file's data with two
// changes, made in memory (the file itself is never written).
//
// 1. Line metrics. The face carries embedded bitmaps for small sizes, and Qt
//    takes a size's ascent and descent from its bitmap strike (at 11 px: 9 and
//    2, an 11-px line). Each strike's line metrics become the face's Windows
//    metrics at that size, round(usWinAscent * ppem / unitsPerEm) and
//    round(usWinDescent * ppem / unitsPerEm): at 11 px 11 and 2, the 13-px text
//    cell the layout is made for; at 13 px 13 and 3, a 16-px cell. The glyphs
//    keep their crisp bitmaps.
// 2. Space-like group marks. The face has no glyph for U+2007, U+2008, U+2009 or
//    U+202F (glibc's Ukrainian group mark); Qt would take them from another face
//    whose taller metrics make that one line taller. They are mapped to the
//    face's own no-break space. The texts themselves are not changed.
//
// Data that is no TrueType font, or lacks the tables these changes need, comes
// back unchanged.
#pragma once

#include <optional>
#include <string>

#include "ui/model/density.h"

std::string WindowFaceData(std::string trueTypeData);

// unitsPerEm of 'head', usWinAscent and usWinDescent of 'OS/2'; none where the data
// lacks them. Tahoma's are 2048, 2049 and 423.
std::optional<TFaceMetrics> FaceMetricsOf(const std::string& trueTypeData);
