// The designed main window as data: its settings and its eight controls with
// their places at the design density (96 px per inch, the text "0" 13 px high in
// the window font), texts, fonts and tab order. Both windows create their
// controls from this table and type no place or text of their own. Texts are UTF-8.
//
//   ControlDesign(TControl::Button1).Box -> {119, 99, 146, 25}, Text "Ввести!", TabOrder 2
//   ControlDesign(TControl::LabeledEdit1).LabelText -> "Ціна (в грн.):"
//   FieldLabelPlace({187, 45, 81, 21}, {67, 13}) -> {117, 49}
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ledger/sales_window.h"
#include "ui/model/geometry.h"

enum class TControlKind { Picture, Label, LabeledEdit, Button, Memo };
enum class TTextAlignment { Left, Centre };
enum class TFontRole { Window, Total };

struct TColour {
    int Red, Green, Blue;

    friend bool operator==(const TColour&, const TColour&) = default;
};

struct TFontDesign {
    std::string_view Face;
    int CharacterHeight;  // pixels at the design density
    int Points;
    bool Bold;
    std::optional<TColour> Colour;  // none: the system's window-text colour
};

struct TWindowDesign {
    std::string_view Caption;
    TExtent Client;
    int Density;     // pixels per inch the layout is made for
    int CellHeight;  // of the text "0" in the window font at that density
    TFontDesign WindowFont;
    TFontDesign TotalFont;
};

struct TControlDesign {
    TControl Name;
    std::string_view Identifier;  // the control's name in the design: "Image1", ...
    TControlKind Kind;
    TBox Box;
    std::string_view Text;
    std::string_view LabelText;  // an entry field's own label, placed to its left
    TFontRole Font;
    TTextAlignment Alignment;
    bool WordWrap;
    std::optional<int> TabOrder;     // none: never takes the focus
    std::string_view AccessibleName;  // what assistive technology calls a control without a text
};

inline constexpr TWindowDesign Form1Design = {
    .Caption = "К-07",
    .Client = {402, 249},
    .Density = 96,
    .CellHeight = 13,
    .WindowFont = {"Tahoma", 11, 8, false, std::nullopt},
    .TotalFont = {"Tahoma", 13, 10, true, TColour{128, 0, 0}},
};

// In creation order.
inline constexpr std::array<TControlDesign, 8> Form1Controls = {{
    {TControl::Image1, "Image1", TControlKind::Picture, {8, 8, 105, 105}, "", "", TFontRole::Window,
     TTextAlignment::Left, false, std::nullopt, "Ноутбук із синьо-жовтою емблемою на екрані"},
    {TControl::Label1, "Label1", TControlKind::Label, {128, 8, 137, 26}, "Розрахунок вартості проданих товарів:", "",
     TFontRole::Window, TTextAlignment::Centre, true, std::nullopt, ""},
    {TControl::Label2, "Label2", TControlKind::Label, {8, 168, 257, 65}, "", "", TFontRole::Total,
     TTextAlignment::Centre, true, std::nullopt, "Загальна сума"},
    {TControl::LabeledEdit1, "LabeledEdit1", TControlKind::LabeledEdit, {187, 45, 81, 21}, "", "Ціна (в грн.):",
     TFontRole::Window, TTextAlignment::Left, false, 0, ""},
    {TControl::LabeledEdit2, "LabeledEdit2", TControlKind::LabeledEdit, {184, 72, 81, 21}, "", "Кількість:",
     TFontRole::Window, TTextAlignment::Left, false, 1, ""},
    {TControl::Button1, "Button1", TControlKind::Button, {119, 99, 146, 25}, "Ввести!", "", TFontRole::Window,
     TTextAlignment::Centre, false, 2, ""},
    {TControl::Button2, "Button2", TControlKind::Button, {8, 130, 257, 25}, "Загальна варість проданих товарів:", "",
     TFontRole::Window, TTextAlignment::Centre, false, 3, ""},
    {TControl::Memo1, "Memo1", TControlKind::Memo, {280, 4, 113, 229}, "", "", TFontRole::Window,
     TTextAlignment::Left, true, 4, "Журнал продажів"},
}};

const TControlDesign& ControlDesign(TControl control);

// The font a role stands for: Form1Design's WindowFont or TotalFont.
const TFontDesign& FontDesign(TFontRole role);

// The design of a control that an operation needs to be of one kind (a field's text
// is read only from an entry field); std::invalid_argument for any other control.
//   DesignOfKind(TControl::Memo1, TControlKind::Memo) -> Memo1's row
//   DesignOfKind(TControl::Label2, TControlKind::LabeledEdit) -> throws "Label2 is not an entry field"
const TControlDesign& DesignOfKind(TControl control, TControlKind kind);

// The controls that take the focus, by their tab order.
inline constexpr std::array<TControl, 5> Form1TabOrder = {TControl::LabeledEdit1, TControl::LabeledEdit2,
                                                          TControl::Button1, TControl::Button2, TControl::Memo1};

// A field's label stands 3 px to the left of its field, centred on it (the division truncating).
TPoint FieldLabelPlace(const TBox& field, const TExtent& label);
