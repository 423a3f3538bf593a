// The space-like marks a user's settings bring as group marks (U+202F, fr-FR's on
// Windows 10 and 11 and glibc's uk_UA; U+2007 to U+2009), which the window face
// (Tahoma) has no glyph for: each is drawn as a space the face has, its no-break
// space, else a plain space, rather than as the face's missing-glyph box. One rule
// for both windows: the Qt window maps the marks to that glyph in the face itself
// (window_face.h); the Win32 window puts the space in the text it draws or logs.
//
//   WithSpacesTheFaceHas(u"3\u202F109,00 €", Tahoma) -> u"3\u00A0109,00 €"
//   WithSpacesTheFaceHas(u"3\u202F109,00 €", a face with U+202F) -> unchanged
#pragma once

#include <algorithm>
#include <array>
#include <optional>

inline constexpr std::array<char16_t, 4> SpaceLikeMarks = {u'\u2007', u'\u2008', u'\u2009', u'\u202F'};
inline constexpr char16_t NoBreakSpace = u'\u00A0';

// TText: a string of 16-bit units (std::u16string, std::wstring on Windows);
// faceHas(unit) says whether the face has a glyph for it.
template <class TText, class TFaceHas>
TText WithSpacesTheFaceHas(TText text, TFaceHas&& faceHas) {
    using TUnit = typename TText::value_type;
    std::optional<TUnit> standIn;
    for (TUnit& unit : text) {
        const auto code = static_cast<char16_t>(unit);
        if (std::find(SpaceLikeMarks.begin(), SpaceLikeMarks.end(), code) == SpaceLikeMarks.end() || faceHas(unit)) {
            continue;
        }
        if (!standIn) standIn = static_cast<TUnit>(faceHas(static_cast<TUnit>(NoBreakSpace)) ? NoBreakSpace : u' ');
        unit = *standIn;
    }
    return text;
}
