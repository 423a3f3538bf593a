#include "ui/win32/caption_text.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <usp10.h>
#include <vector>

#include "ui/model/space_like_marks.h"
#include "ui/model/word_wrap.h"
#include "ui/win32/library_function.h"

namespace {

// Uniscribe, loaded from the system folder only for a caption that needs it: most
// runs never load it.
struct TUniscribe {
    decltype(&ScriptStringAnalyse) Analyse;
    decltype(&ScriptStringOut) Out;
    decltype(&ScriptString_pSize) Size;
    decltype(&ScriptStringFree) Free;
};

const TUniscribe* Uniscribe() {
    static const TUniscribe* const loaded = []() -> const TUniscribe* {
        const HMODULE library = LoadLibraryExW(L"usp10.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        static TUniscribe functions = {
            FunctionIn<std::remove_pointer_t<decltype(TUniscribe::Analyse)>>(library, "ScriptStringAnalyse"),
            FunctionIn<std::remove_pointer_t<decltype(TUniscribe::Out)>>(library, "ScriptStringOut"),
            FunctionIn<std::remove_pointer_t<decltype(TUniscribe::Size)>>(library, "ScriptString_pSize"),
            FunctionIn<std::remove_pointer_t<decltype(TUniscribe::Free)>>(library, "ScriptStringFree")};
        const bool complete = functions.Analyse && functions.Out && functions.Size && functions.Free;
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

bool BreaksLine(wchar_t c) { return c == L'\r' || c == L'\n'; }

// Whether the DC's font has a glyph for every character of the caption but the line breaks and tabs.
bool FontHasEveryGlyph(HDC context, const std::wstring& caption) {
    if (caption.empty()) return true;
    std::vector<WORD> glyphs(caption.size());
    if (GetGlyphIndicesW(context, caption.c_str(), static_cast<int>(caption.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return true;
    }
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (glyphs[at] == 0xFFFF && !BreaksLine(caption[at]) && caption[at] != L'\t') return false;
    }
    return true;
}

// A run of text analysed for drawing, with linking and fallback; freed with it.
class TAnalysedLine {
public:
    TAnalysedLine(const TUniscribe& uniscribe, HDC context, const std::wstring& text) : Functions(uniscribe) {
        if (text.empty()) return;
        const auto length = static_cast<int>(text.size());
        if (FAILED(Functions.Analyse(context, text.c_str(), length, length * 3 / 2 + 16, -1,
                                     SSA_GLYPHS | SSA_FALLBACK | SSA_LINK, 0, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, &Analysis))) {
            Analysis = nullptr;
        }
    }
    ~TAnalysedLine() {
        if (Analysis != nullptr) Functions.Free(&Analysis);
    }
    TAnalysedLine(const TAnalysedLine&) = delete;
    TAnalysedLine& operator=(const TAnalysedLine&) = delete;

    int Width() const {
        if (Analysis == nullptr) return 0;
        const SIZE* size = Functions.Size(Analysis);
        return size != nullptr ? size->cx : 0;
    }
    void Draw(int x, int y) const {
        if (Analysis != nullptr) Functions.Out(Analysis, x, y, 0, nullptr, 0, 0, FALSE);
    }

private:
    const TUniscribe& Functions;
    SCRIPT_STRING_ANALYSIS Analysis = nullptr;
};

// A display line in runs: those the font has glyphs for, drawn in it as DrawText would,
// and those it lacks, drawn through Uniscribe's fallback; each run's width as drawn.
struct TRun {
    std::wstring Text;
    bool Lacking;
};

std::vector<TRun> RunsOf(HDC context, const std::wstring& text) {
    std::vector<TRun> runs;
    if (text.empty()) return runs;
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(context, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool lacking = glyphs[at] == 0xFFFF;
        if (runs.empty() || runs.back().Lacking != lacking) runs.push_back({L"", lacking});
        runs.back().Text += text[at];
    }
    return runs;
}

bool FaceHas(HDC context, wchar_t unit) {
    WORD glyph = 0xFFFF;
    return GetGlyphIndicesW(context, &unit, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR && glyph != 0xFFFF;
}

// For each column of a picture `width` pixels wide and a line high, whether it holds
// ink once `draw` has drawn on it, black on white, in the context's font.
std::vector<bool> InkColumnsOf(HDC context, int width, const std::function<void(HDC)>& draw) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    const int height = std::max(1, static_cast<int>(metrics.tmHeight));
    std::vector<bool> inked(static_cast<std::size_t>(width), false);
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(context);
    HBITMAP picture = memory != nullptr ? CreateDIBSection(context, &format, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (picture == nullptr) {
        if (memory != nullptr) DeleteDC(memory);
        return inked;
    }
    const HGDIOBJ previousPicture = SelectObject(memory, picture);
    const HGDIOBJ previousFont = SelectObject(memory, GetCurrentObject(context, OBJ_FONT));
    const RECT all = {0, 0, width, height};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(memory, RGB(0, 0, 0));
    SetBkMode(memory, TRANSPARENT);
    draw(memory);
    GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (std::size_t at = 0; at < static_cast<std::size_t>(width) * static_cast<std::size_t>(height); ++at) {
        if ((pixels[at] & 0xFFFFFF) != 0xFFFFFF) inked[at % static_cast<std::size_t>(width)] = true;
    }
    SelectObject(memory, previousFont);
    SelectObject(memory, previousPicture);
    DeleteObject(picture);
    DeleteDC(memory);
    return inked;
}

// A stand-in from the fallback face brings that face's side bearings, which may be
// wider or narrower than the face's own. So it is spaced as the face's own currency
// sign "€" (or "0" where the face lacks it): its ink, as drawn, placed that glyph's
// left bearing after the run's start, and its right bearing after it.
struct TStandInPlace {
    int Offset;  // where to draw the run, from its start
    int Width;   // the room it takes
};

TStandInPlace StandInPlace(const TUniscribe& uniscribe, HDC context, const TRun& run) {
    const TAnalysedLine analysed(uniscribe, context, run.Text);
    const TStandInPlace asAnalysed = {0, analysed.Width()};
    TEXTMETRICW metrics{};
    ABC reference{};
    const wchar_t model = FaceHas(context, L'\u20AC') ? L'\u20AC' : L'0';
    if (!GetTextMetricsW(context, &metrics) || !GetCharABCWidthsW(context, model, model, &reference)) return asAnalysed;
    // Drawn with its origin a line's height in, to find its ink's columns.
    const int margin = std::max(1, static_cast<int>(metrics.tmHeight));
    const std::vector<bool> inked = InkColumnsOf(context, asAnalysed.Width + 2 * margin, [&](HDC memory) {
        TAnalysedLine(uniscribe, memory, run.Text).Draw(margin, 0);
    });
    const auto first = std::find(inked.begin(), inked.end(), true);
    if (first == inked.end()) return asAnalysed;  // no ink: a space stands as it is
    const auto last = std::find(inked.rbegin(), inked.rend(), true);
    const int from = static_cast<int>(first - inked.begin()), to = static_cast<int>(inked.rend() - last) - 1;
    const int left = static_cast<int>(reference.abcA), right = static_cast<int>(reference.abcC);
    return {left - (from - margin), left + (to - from + 1) + right};
}

// How far a run of the face's own glyphs moves the pen as drawn. GDI's extent is the
// same on Windows; under Wine the bold face's extents are wider than its drawing
// (digits measured 8 px apart, drawn 7), which put a stand-in after the run 6 px too
// far. Found by drawing a bar after the run and alone: where it lands.
int DrawnAdvance(HDC context, const std::wstring& text) {
    SIZE extent{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    const int margin = std::max(1, static_cast<int>(metrics.tmHeight));
    const int width = static_cast<int>(extent.cx) + 3 * margin;
    const std::wstring bar = L"|";
    const auto drawn = [&](const std::wstring& shown) {
        return InkColumnsOf(context, width, [&](HDC memory) {
            ExtTextOutW(memory, margin, 0, 0, nullptr, shown.c_str(), static_cast<UINT>(shown.size()), nullptr);
        });
    };
    const std::vector<bool> alone = drawn(bar), after = drawn(text + bar);
    const auto barStart = std::find(alone.begin(), alone.end(), true);
    const auto barEnd = std::find(barStart, alone.end(), false);
    // The last run of ink columns in `after` is the bar, where it stands apart.
    const auto lastInk = std::find(after.rbegin(), after.rend(), true);
    const auto lastRunStart = std::find(lastInk, after.rend(), false);
    if (barStart == alone.end() || lastInk == after.rend()) return static_cast<int>(extent.cx);
    const auto runWidth = std::distance(lastInk, lastRunStart), barWidth = std::distance(barStart, barEnd);
    if (runWidth != barWidth) return static_cast<int>(extent.cx);  // the bar touches the run's ink
    const auto landed = static_cast<int>(after.rend() - lastRunStart);
    return landed - static_cast<int>(barStart - alone.begin());
}

// A line's runs, each with where it is drawn from its start and the room it takes:
// worked out once for the line's width and its drawing.
struct TPlacedRun {
    TRun Run;
    TStandInPlace Place;
};

std::vector<TPlacedRun> PlacedRunsOf(const TUniscribe& uniscribe, HDC context, const std::wstring& text) {
    std::vector<TPlacedRun> placed;
    for (TRun& run : RunsOf(context, text)) {
        const TStandInPlace place =
            run.Lacking ? StandInPlace(uniscribe, context, run) : TStandInPlace{0, DrawnAdvance(context, run.Text)};
        placed.push_back({std::move(run), place});
    }
    return placed;
}

int LineWidth(const std::vector<TPlacedRun>& runs) {
    int width = 0;
    for (const TPlacedRun& placed : runs) width += placed.Place.Width;
    return width;
}

void DrawLine(const TUniscribe& uniscribe, HDC context, const std::vector<TPlacedRun>& runs, int left, int top) {
    for (const auto& [run, place] : runs) {
        if (run.Lacking) {
            TAnalysedLine(uniscribe, context, run.Text).Draw(left + place.Offset, top);
        } else {
            ExtTextOutW(context, left, top, 0, nullptr, run.Text.c_str(), static_cast<UINT>(run.Text.size()), nullptr);
        }
        left += place.Width;
    }
}

void WrapParagraph(std::vector<std::wstring>& lines, const std::wstring& text, const TUniscribe& uniscribe,
                   HDC context, int width, bool wordWrap) {
    const auto isSpace = [&](std::size_t at) { return text[at] == L' '; };
    const auto fits = [&](std::size_t start, std::size_t length) {
        return LineWidth(PlacedRunsOf(uniscribe, context, text.substr(start, length))) <= width;
    };
    for (const TLineSpan& span : WrappedLines(text.size(), wordWrap, isSpace, fits)) {
        lines.push_back(text.substr(span.Start, span.Length));
    }
}

}  // namespace

std::wstring WithSpacesTheFontHas(HDC context, std::wstring text) {
    return WithSpacesTheFaceHas(std::move(text), [context](wchar_t unit) { return FaceHas(context, unit); });
}

void DrawCaptionText(HDC context, const std::wstring& shownCaption, const RECT& box, UINT alignment, bool wordWrap) {
    const std::wstring caption = WithSpacesTheFontHas(context, shownCaption);
    const TUniscribe* uniscribe = FontHasEveryGlyph(context, caption) ? nullptr : Uniscribe();
    if (uniscribe == nullptr) {
        RECT where = box;
        const UINT format = alignment | DT_TOP | DT_EXPANDTABS | DT_NOPREFIX | (wordWrap ? DT_WORDBREAK : 0);
        DrawTextW(context, caption.c_str(), static_cast<int>(caption.size()), &where, format);
        return;
    }
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= caption.size(); ++at) {
        if (at < caption.size() && !BreaksLine(caption[at])) continue;
        WrapParagraph(lines, caption.substr(start, at - start), *uniscribe, context, box.right - box.left, wordWrap);
        if (at + 1 < caption.size() && caption[at] == L'\r' && caption[at + 1] == L'\n') ++at;
        start = at + 1;
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    const int saved = SaveDC(context);
    IntersectClipRect(context, box.left, box.top, box.right, box.bottom);
    int top = box.top;
    for (const std::wstring& line : lines) {
        const std::vector<TPlacedRun> runs = PlacedRunsOf(*uniscribe, context, line);
        const int width = LineWidth(runs);
        const int left = alignment == DT_CENTER ? box.left + (box.right - box.left - width) / 2 : box.left;
        DrawLine(*uniscribe, context, runs, left, top);
        top += metrics.tmHeight;
    }
    RestoreDC(context, saved);
}
