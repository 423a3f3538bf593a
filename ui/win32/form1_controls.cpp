// The form's controls: made from the design's table, and fitted again with fonts
// made for a new density by the same rule.
#include "ui/win32/form1.h"

#include "ui/model/density.h"
#include "ui/win32/button.h"
#include "ui/win32/fonts.h"
#include "ui/win32/label.h"
#include "ui/win32/picture.h"
#include "ui/win32/wide_text.h"

// The fonts for the density, and the layout that follows from them.
TFittedLayout TForm1::CreateFonts(int density) {
    // The window font comes first because its measured "0" decides the layout, which in turn gives
    // the total font's height. Both members are overwritten without deleting what they held, so a
    // caller refitting the form must keep the old handles.
    WindowFont = CreateDesignedFont(Form1Design.WindowFont, WindowFontHeight(density));
    const TFittedLayout layout = FitToDensity(density, CellHeight(WindowFont));
    TotalFont = CreateDesignedFont(Form1Design.TotalFont, layout.TotalFontHeight);
    return layout;
}

// Needs Window and both fonts to exist already. A new child goes behind its siblings in the
// z-order, so the order of creation here is what puts each label just before the control it names.
void TForm1::CreateControls(const TFittedLayout& layout) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto labelBefore = [&](const TBox& box, const std::wstring& caption, const std::wstring& accessibleName) {
        HWND label = CreateLabel(Window, box, caption, TTextAlignment::Left, false, std::nullopt, accessibleName);
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont), FALSE);
        return label;
    };
    for (std::size_t at = 0; at < Form1Controls.size(); ++at) {
        const TControlDesign& design = Form1Controls[at];
        // Boxes run parallel to Form1Controls by position, while Controls and FieldLabels are
        // indexed by the control's name.
        const TBox& box = layout.Boxes[at];
        // With index 3 the identifier is 103. Clicks are matched by window handle in ControlOf,
        // not by this number.
        const int identifier = 100 + static_cast<int>(Index(design.Name));
        const auto edit = [&](DWORD style) {
            HWND control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", Wide(design.Text).c_str(),
                                           WS_CHILD | WS_VISIBLE | style, box.Left, box.Top, box.Width, box.Height,
                                           Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier)),
                                           instance, nullptr);
            // Zero lifts the edit control's default limit on typed text.
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
            return control;
        };
        HWND control = nullptr;
        switch (design.Kind) {
        case TControlKind::Picture: control = CreatePicture(Window, box, Wide(design.AccessibleName)); break;
        case TControlKind::Label: {
            control = CreateLabel(Window, box, Wide(design.Text), design.Alignment, design.WordWrap,
                                  FontDesign(design.Font).Colour, Wide(design.AccessibleName));
            // AnnounceLabelCaption stays silent for a label that is not live, so Button2Click
            // depends on this.
            if (design.Font == TFontRole::Total) MakeLabelLive(control);
            break;
        }
        case TControlKind::LabeledEdit: {
            // Made empty-sized, since PlaceFieldLabel measures the text and font the label already
            // has.
            const HWND label = labelBefore({0, 0, 0, 0}, Wide(design.LabelText), L"");
            PlaceFieldLabel(label, box);
            FieldLabels[Index(design.Name)] = label;
            control = edit(ES_AUTOHSCROLL);
            break;
        }
        case TControlKind::Button: control = CreateButton(Window, box, Wide(design.Text), identifier); break;
        case TControlKind::Memo:
            MemoLabel = labelBefore({box.Left, box.Top, 0, 0}, Wide(design.AccessibleName), L"");
            HideFromNavigation(MemoLabel);
            // Without ES_AUTOHSCROLL, long log lines wrap at the pane's width.
            control = edit(ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL);
            break;
        }
        // The control keeps using this handle without owning it, so the font must outlive that
        // use.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(design)), FALSE);
        Controls[Index(design.Name)] = control;
    }
    // Last, so that it names no control after it.
    Announcer = labelBefore({0, 0, 0, 0}, L"", L"");
    MakeLabelLive(Announcer);
    HideFromNavigation(Announcer);
}

HFONT TForm1::FontOf(const TControlDesign& design) const {
    return design.Font == TFontRole::Total ? TotalFont : WindowFont;
}

// A field's label takes its text's size in the window font, 3 px to the field's left, centred on it.
void TForm1::PlaceFieldLabel(HWND label, const TBox& field) {
    const SIZE size = TextExtent(WindowFont, WindowText(label));
    const TPoint place = FieldLabelPlace(field, {size.cx, size.cy});
    MoveWindow(label, place.Left, place.Top, size.cx, size.cy, TRUE);
}

// The whole layout again for a new density, with fonts made for it, by the same rule.
TFittedLayout TForm1::ApplyLayoutFor(int density) {
    // Kept because CreateFonts replaces both members while the controls still draw with the old
    // fonts.
    const HFONT oldWindowFont = WindowFont, oldTotalFont = TotalFont;
    const TFittedLayout layout = CreateFonts(density);
    for (std::size_t at = 0; at < Form1Controls.size(); ++at) {
        const TControlDesign& design = Form1Controls[at];
        const TBox& box = layout.Boxes[at];
        const HWND control = ControlHandle(design.Name);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(design)), FALSE);
        MoveWindow(control, box.Left, box.Top, box.Width, box.Height, TRUE);
        if (design.Kind == TControlKind::LabeledEdit) {
            const HWND label = FieldLabelHandle(design.Name);
            SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont), FALSE);
            PlaceFieldLabel(label, box);
        }
        if (design.Kind == TControlKind::Memo) MoveWindow(MemoLabel, box.Left, box.Top, 0, 0, FALSE);
    }
    // These two labels are not in Form1Controls, so the loop above misses them; they would be left
    // holding a deleted font.
    for (const HWND label : {MemoLabel, Announcer}) {
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(WindowFont), FALSE);
    }
    // Only now does no control use the old fonts.
    DeleteObject(oldWindowFont);
    DeleteObject(oldTotalFont);
    return layout;
}

void TForm1::RepaintWhole() {
    // Only marks the areas, and painting follows with the next WM_PAINT. RDW_ALLCHILDREN is needed
    // because the form's WS_CLIPCHILDREN style keeps its own painting off the controls.
    RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

