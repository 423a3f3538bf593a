// What a screen reader learns of every control.
#include <QAccessible>

#include "test_support.h"

namespace {

struct TAccessibleControl {
    QString Name;
    QAccessible::Role Role;
    QString Description;
};

TAccessibleControl Accessible(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    // A control without an interface gives an empty name and role 0, so the comparison fails
    // instead of dereferencing null.
    if (face == nullptr) return {};
    return {face->text(QAccessible::Name), face->role(), face->text(QAccessible::Description)};
}

}  // namespace

TEST_F(FormTest, EveryControlHasAnAccessibleNameAndRole) {
    // Each labelled edit has two rows, the field and its label, with the same name but different
    // roles: a screen reader must be able to name the field without visiting the label.
    const std::vector<std::pair<QWidget*, std::pair<QString, QAccessible::Role>>> expected = {
        {Form.Image1, {"Ноутбук із синьо-жовтою емблемою на екрані", QAccessible::Graphic}},
        {Form.Label1, {"Розрахунок вартості проданих товарів:", QAccessible::StaticText}},
        {Form.LabeledEdit1, {"Ціна (в грн.):", QAccessible::EditableText}},
        {Form.LabeledEdit1->EditLabel(), {"Ціна (в грн.):", QAccessible::StaticText}},
        {Form.LabeledEdit2, {"Кількість:", QAccessible::EditableText}},
        {Form.LabeledEdit2->EditLabel(), {"Кількість:", QAccessible::StaticText}},
        {Form.Button1, {"Ввести!", QAccessible::Button}},
        {Form.Button2, {"Загальна варість проданих товарів:", QAccessible::Button}},
        {Form.Label2, {"Загальна сума", QAccessible::StaticText}},
        {Form.Memo1, {"Журнал продажів", QAccessible::EditableText}},
    };
    for (const auto& [control, nameAndRole] : expected) {
        const TAccessibleControl accessible = Accessible(control);
        EXPECT_EQ(accessible.Name, nameAndRole.first);
        // The expected name is added because a differing role alone would not tell which control
        // failed.
        EXPECT_EQ(accessible.Role, nameAndRole.second) << nameAndRole.first.toStdString();
    }
}

TEST_F(FormTest, TheTotalIsSaidAsOneLine) {
    Click(Form.Button2);
    // The amount is read from the description, since the name of Label2 is the fixed caption in
    // the table above. Nothing is entered in this test before the click, hence 0,00.
    EXPECT_EQ(Accessible(Form.Label2).Description, QStringLiteral("Всього продано товарів на суму 0,00 грн."));
}
