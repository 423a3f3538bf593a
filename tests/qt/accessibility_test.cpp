// What a screen reader learns of the window and every control.
#include <QAccessible>
#include <vector>

#include "heard_notifications.h"
#include "log_truth.h"
#include "test_support.h"

namespace {

// Controls are examined through the interfaces Qt hands to assistive technology, not through their
// own properties. The helpers read a control's name, role and description, its relations and its
// children; the tests compare these with the fixture's form at rest, then drive it by mouse and
// keyboard and compare what is announced.
struct TAccessibleControl {
    QString Name;
    QAccessible::Role Role;
    QString Description;
};

// A control without an interface gives an empty record, so the comparison of names fails instead
// of a null pointer being used.
TAccessibleControl Accessible(QObject* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (face == nullptr) return {};
    return {face->text(QAccessible::Name), face->role(), face->text(QAccessible::Description)};
}

// Each relation comes paired with its kind; only exact matches are kept, as targets' objects that
// can be compared with the form's members.
QList<QObject*> RelationTargets(QObject* control, QAccessible::Relation relation) {
    QList<QObject*> targets;
    for (const auto& [target, kind] : QAccessible::queryAccessibleInterface(control)->relations(relation)) {
        if (kind == relation) targets.append(target->object());
    }
    return targets;
}

// Also checks that indexOfChild undoes child(i), as both directions are used to walk the tree.
QList<QObject*> AccessibleChildren(QObject* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    QList<QObject*> children;
    for (int i = 0; i < face->childCount(); ++i) {
        children.append(face->child(i)->object());
        EXPECT_EQ(face->indexOfChild(face->child(i)), i);
    }
    return children;
}

}  // namespace

TEST_F(FormTest, EveryControlHasAnAccessibleNameAndRole) {
    const std::vector<std::pair<QObject*, std::pair<QString, QAccessible::Role>>> expected = {
        {&Form, {"К-07", QAccessible::Window}},
        {Form.Image1, {"Ноутбук із синьо-жовтою емблемою на екрані", QAccessible::Graphic}},
        {Form.Label1, {"Розрахунок вартості проданих товарів:", QAccessible::StaticText}},
        {Form.LabeledEdit1, {"Ціна (в грн.):", QAccessible::EditableText}},
        {Form.LabeledEdit1->EditLabel(), {"Ціна (в грн.):", QAccessible::StaticText}},
        {Form.LabeledEdit2, {"Кількість:", QAccessible::EditableText}},
        {Form.LabeledEdit2->EditLabel(), {"Кількість:", QAccessible::StaticText}},
        {Form.Button1, {"Ввести!", QAccessible::Button}},
        {Form.Button2, {"Загальна варість проданих товарів:", QAccessible::Button}},
        {Form.Label2, {"Загальна сума", QAccessible::Notification}},
        {Form.Memo1, {"Журнал продажів", QAccessible::EditableText}},
    };
    for (const auto& [control, nameAndRole] : expected) {
        const TAccessibleControl accessible = Accessible(control);
        EXPECT_EQ(accessible.Name, nameAndRole.first);
        EXPECT_EQ(accessible.Role, nameAndRole.second) << nameAndRole.first.toStdString();
    }
}

TEST_F(FormTest, EachFieldIsLabelledByItsLabelWhichIsNoItemOfItsOwn) {
    // The link must hold both ways: field to label and label to field. The labels are then absent
    // from the form's children, so walking the window does not meet their texts a second time.
    for (TLabeledEdit* field : {Form.LabeledEdit1, Form.LabeledEdit2}) {
        EXPECT_EQ(RelationTargets(field, QAccessible::Label), QList<QObject*>{field->EditLabel()});
        EXPECT_EQ(RelationTargets(field->EditLabel(), QAccessible::Labelled), QList<QObject*>{field});
    }
    const QList<QObject*> expectedChildren = {Form.Image1,  Form.Label1,  Form.Label2, Form.LabeledEdit1,
                                              Form.LabeledEdit2, Form.Button1, Form.Button2, Form.Memo1};
    EXPECT_EQ(AccessibleChildren(&Form), expectedChildren);
}

TEST_F(FormTest, TheTotalIsTheCaptionsNameWithItsLineBreak) {
    // The click makes the total appear, and its line break must survive in the name. The
    // description must be empty, or it would be spoken too.
    Click(Form.Button2);
    const TAccessibleControl total = Accessible(Form.Label2);
    EXPECT_EQ(total.Name, QStringLiteral("Всього продано товарів\nна суму 0,00 грн."));
    EXPECT_EQ(total.Description, QString()) << "said after the total";
}

// After each entry the lines it logged, that entry's alone, are said once; a refused
// entry says none; the total is said when it appears.
TEST_F(FormTest, EachEntryAnnouncesTheLinesItLoggedOnce) {
    using TSaid = std::vector<QString>;
    // Created before the first entry so that it hears that entry. Take is expected to return only
    // what came since the previous Take.
    THeardNotifications screenReader;
    TypeSale("12,5", "2");
    Key(Qt::Key_Return);
    const auto said = [](const std::vector<std::string>& lines) { return QString::fromStdString(Joined(lines, "\n")); };
    EXPECT_EQ(screenReader.Take(), TSaid{said(LoggedSale("гумка", "12,50 грн.", "2"))});

    // The price is no number, so the entry ends in a box. RunExpectingBox wraps the key press
    // because the box appears while the key is being handled.
    TypeSale("abc", "1");
    ASSERT_TRUE(RunExpectingBox([&] { Key(Qt::Key_Return); }));
    EXPECT_EQ(screenReader.Take(), TSaid{}) << "a refused entry";

    // The refused text may still be in the field; selecting it lets the typed price replace it
    // instead of adding to it.
    Click(Form.LabeledEdit1);
    Form.LabeledEdit1->selectAll();
    TypeSale("3", "10");
    Key(Qt::Key_Return);
    EXPECT_EQ(screenReader.Take(), TSaid{said(LoggedSale("олівець", "3,00 грн.", "10"))});

    Click(Form.Button2);
    // 12,50 * 2 + 3,00 * 10 = 55,00: the refused entry adds nothing.
    EXPECT_EQ(screenReader.Take(), TSaid{"Всього продано товарів\nна суму 55,00 грн."});
}
