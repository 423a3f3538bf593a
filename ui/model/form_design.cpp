/*
 * Looks up the form's design by control, kind or font role, and places the label of an entry
 * field. ControlDesign scans Form1Controls and throws for a control without a row; DesignOfKind
 * builds on it and also rejects a control of another kind.
 */
#include "ui/model/form_design.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Each control in Form1TabOrder must have a row whose TabOrder equals its index there, so a
// mismatch stops the build.
constexpr bool TabOrderFollowsTheTable() {
    for (std::size_t at = 0; at < Form1TabOrder.size(); ++at) {
        const auto row = std::find_if(Form1Controls.begin(), Form1Controls.end(),
                                      [&](const TControlDesign& design) { return design.Name == Form1TabOrder[at]; });
        if (row == Form1Controls.end() || row->TabOrder != static_cast<int>(at)) return false;
    }
    return true;
}
static_assert(TabOrderFollowsTheTable());

}  // namespace

const TControlDesign& ControlDesign(TControl control) {
    for (const TControlDesign& design : Form1Controls) {
        if (design.Name == control) return design;
    }
    throw std::invalid_argument("no such control");
}

const TControlDesign& DesignOfKind(TControl control, TControlKind kind) {
    const TControlDesign& design = ControlDesign(control);
    if (design.Kind == kind) return design;
    // Indexed by the enum's value, so the names must keep the order of TControlKind's enumerators.
    constexpr std::string_view KindNames[] = {"a picture", "a label", "an entry field", "a button", "a text pane"};
    throw std::invalid_argument(std::string(design.Identifier) + " is not " +
                                std::string(KindNames[static_cast<std::size_t>(kind)]));
}

TPoint FieldLabelPlace(const TBox& field, const TExtent& label) {
    constexpr int Spacing = 3;
    // The label ends 3 px before the field and is centred on its height: 13 px beside 21 px starts
    // (21 - 13) / 2 = 4 px lower.
    return {field.Left - label.Width - Spacing, field.Top + (field.Height - label.Height) / 2};
}

const TFontDesign& FontDesign(TFontRole role) {
    return role == TFontRole::Total ? Form1Design.TotalFont : Form1Design.WindowFont;
}
