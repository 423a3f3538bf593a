// The designed window: the settings and the controls table, and the field labels' place.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "density_truth.h"
#include "look_truth.h"
#include "ui/model/form_design.h"

namespace {

// Compares the form's constant tables with expected values, and checks the two functions that
// place a field's label and fetch a control's row by kind. Boxes, the client size and the cell
// height come from the shared truth tables; texts, kinds and tab orders are spelled out here. The
// expected rows, the truth's names and boxes and the form's own controls are matched by position,
// so a control added or moved must change place in all of them alike.
struct TRow {
    const char* Identifier;
    TControlKind Kind;
    std::string_view Text;
    std::optional<int> TabOrder;
};

// The places are the density table's 96 dpi row.
TEST(FormDesign, TheControlsTableInCreationOrder) {
    // No tab order is not the same as 0, which is the first stop: the picture and the labels have
    // none, and the other five count 0 to 4 in creation order.
    const std::vector<TRow> expected = {
        {"Image1", TControlKind::Picture, "", std::nullopt},
        {"Label1", TControlKind::Label, "Розрахунок вартості проданих товарів:", std::nullopt},
        {"Label2", TControlKind::Label, "", std::nullopt},
        {"LabeledEdit1", TControlKind::LabeledEdit, "", 0},
        {"LabeledEdit2", TControlKind::LabeledEdit, "", 1},
        {"Button1", TControlKind::Button, "Ввести!", 2},
        {"Button2", TControlKind::Button, "Загальна варість проданих товарів:", 3},
        {"Memo1", TControlKind::Memo, "", 4},
    };
    // This has to stop the test, because the loop indexes both tables by the expected count.
    ASSERT_EQ(Form1Controls.size(), expected.size());
    for (std::size_t at = 0; at < expected.size(); ++at) {
        const TControlDesign& design = Form1Controls[at];
        const TRow& row = expected[at];
        EXPECT_EQ(design.Identifier, row.Identifier);
        // Shows that this position means the same control in the truth tables before its box is
        // compared.
        EXPECT_EQ(design.Identifier, std::string_view(TruthBoxNames[at]));
        EXPECT_EQ(design.Kind, row.Kind) << row.Identifier;
        EXPECT_EQ(design.Box, DesignTruth().Boxes[at]) << row.Identifier;
        EXPECT_EQ(design.Text, row.Text) << row.Identifier;
        EXPECT_EQ(design.TabOrder, row.TabOrder) << row.Identifier;
        // Compares addresses: the lookup by name must return the table's own row, which also ties
        // each name to its position.
        EXPECT_EQ(&ControlDesign(design.Name), &design) << row.Identifier;
    }
    EXPECT_EQ(ControlDesign(TControl::LabeledEdit1).LabelText, "Ціна (в грн.):");
    EXPECT_EQ(ControlDesign(TControl::LabeledEdit2).LabelText, "Кількість:");
    EXPECT_EQ(ControlDesign(TControl::Label2).Font, TFontRole::Total);
    EXPECT_EQ(ControlDesign(TControl::Label1).Alignment, TTextAlignment::Centre);
    EXPECT_TRUE(ControlDesign(TControl::Label1).WordWrap);
}

TEST(FormDesign, TheWindowSettings) {
    EXPECT_EQ(Form1Design.Caption, "К-07");
    EXPECT_EQ(Form1Design.Client, DesignTruth().Client);
    EXPECT_EQ(Form1Design.Density, 96);
    EXPECT_EQ(Form1Design.CellHeight, DesignTruth().CellHeight);
    EXPECT_EQ(Form1Design.WindowFont.Face, "Tahoma");
    EXPECT_EQ(Form1Design.WindowFont.CharacterHeight, 11);
    EXPECT_FALSE(Form1Design.WindowFont.Bold);
    EXPECT_EQ(Form1Design.WindowFont.Colour, std::nullopt);
    EXPECT_EQ(Form1Design.TotalFont.CharacterHeight, 13);
    // The two sizes agree at the design's density: 10 points × 96 / 72 = 13.3, held as 13 pixels.
    EXPECT_EQ(Form1Design.TotalFont.Points, 10);
    EXPECT_TRUE(Form1Design.TotalFont.Bold);
    EXPECT_EQ(Form1Design.TotalFont.Colour, TotalColourTruth);
}

// No two controls overlap, and the price field ends 3 px right of the rest.
TEST(FormDesign, NoTwoControlsOverlap) {
    for (const TControlDesign& a : Form1Controls) {
        for (const TControlDesign& b : Form1Controls) {
            // Told apart by address, so two rows with equal contents would still be compared with
            // each other.
            if (&a == &b) continue;
            // One clear side is enough, and touching edges count as apart. A field at 45 with
            // height 21 ends at 66, clear of one that starts at 72.
            const bool apart = a.Box.Left + a.Box.Width <= b.Box.Left || b.Box.Left + b.Box.Width <= a.Box.Left ||
                               a.Box.Top + a.Box.Height <= b.Box.Top || b.Box.Top + b.Box.Height <= a.Box.Top;
            EXPECT_TRUE(apart) << a.Identifier << " and " << b.Identifier;
        }
    }
}

TEST(FieldLabelPlace, ThreePixelsLeftOfTheFieldAndCentredTruncating) {
    struct TCase {
        const char* Name;
        TBox Field;
        TExtent Label;
        TPoint Place;
    };
    // Left is the field's left less 3 less the label's width: 187 - 3 - 67 = 117, and it may go
    // negative. Top adds half the height difference: 45 + (21 - 13) / 2 = 49. For a taller label
    // that half is rounded toward zero: (21 - 24) / 2 gives -1 and so 9, where rounding down would
    // give 8.
    const std::vector<TCase> cases = {
        {"the price label", {187, 45, 81, 21}, {67, 13}, {117, 49}},
        {"the quantity label", {184, 72, 81, 21}, {50, 13}, {131, 76}},
        {"an odd difference truncates", {0, 10, 10, 20}, {5, 15}, {-8, 12}},
        {"a label taller than its field truncates toward zero", {0, 10, 10, 21}, {5, 24}, {-8, 9}},
        {"a label far taller", {20, 10, 10, 21}, {5, 30}, {12, 6}},
    };
    for (const TCase& row : cases) EXPECT_EQ(FieldLabelPlace(row.Field, row.Label), row.Place) << row.Name;
}

}  // namespace

namespace {

// An operation on a control of the wrong kind is a fault of the program, named in the box.
TEST(DesignOfKind, GivesTheRowOrNamesTheWrongKind) {
    EXPECT_EQ(DesignOfKind(TControl::Memo1, TControlKind::Memo).Identifier, "Memo1");
    EXPECT_EQ(DesignOfKind(TControl::LabeledEdit2, TControlKind::LabeledEdit).Identifier, "LabeledEdit2");
    // The message names the control and the kind that was asked for, not the kind the control has.
    const std::vector<std::pair<std::pair<TControl, TControlKind>, std::string_view>> refused = {
        {{TControl::Label2, TControlKind::LabeledEdit}, "Label2 is not an entry field"},
        {{TControl::LabeledEdit1, TControlKind::Label}, "LabeledEdit1 is not a label"},
        {{TControl::Button1, TControlKind::Memo}, "Button1 is not a text pane"},
    };
    for (const auto& [call, message] : refused) {
        try {
            (void)DesignOfKind(call.first, call.second);
            // Reached only when the call returns without throwing. An exception of another type
            // passes the handler below and fails the test through GoogleTest.
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

}  // namespace
