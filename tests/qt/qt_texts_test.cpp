// Qt's own texts in the window are Ukrainian, like every other word of it.
#include <QMenu>
#include <memory>

#include "test_support.h"

namespace {

// The entries of a context menu as the user reads them: no '&', no shortcut.
QStringList Entries(QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        entries.append(action->text().section(u'\t', 0, 0).remove(u'&'));
    }
    return entries;
}

const QStringList EditingEntries = {"Повернути", "Повторити", "Вирізати", "Копіювати",
                                    "Вставити",  "Видалити",  "Виділити все"};

}  // namespace

TEST_F(FormTest, TheContextMenusOfTheFieldsAndTheLogAreUkrainian) {
    for (TLabeledEdit* field : {Form.LabeledEdit1, Form.LabeledEdit2}) {
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        EXPECT_EQ(Entries(*menu), EditingEntries) << field->accessibleName().toStdString();
    }
    const std::unique_ptr<QMenu> menu(Form.Memo1->createStandardContextMenu());
    EXPECT_EQ(Entries(*menu), EditingEntries);
}

TEST_F(FormTest, TheErrorBoxButtonReadsOkAsOnAUkrainianSystem) {
    TypeSale("abc", "1");
    const std::optional<TShownBox> box = RunExpectingBox([this] { Key(Qt::Key_Space); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->OkText, u"OK");
}
