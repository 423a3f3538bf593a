#include "soak_support.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/application.h"

void TObservedForm::AppendLines(TControl pane, const std::vector<std::string>& lines) {
    LoggedLines.insert(LoggedLines.end(), lines.begin(), lines.end());
    TForm1::AppendLines(pane, lines);
}

TBoxAnswerer& TBoxAnswerer::Instance() {
    static TBoxAnswerer answerer;
    return answerer;
}

void TBoxAnswerer::Poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) continue;
        const QRect available = box->screen()->availableGeometry();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        TAnsweredBox answered{box->text(), box->detailedText(), box->windowTitle(), box->icon(), box->buttons().size(), ok != nullptr,
                              available.contains(box->frameGeometry()), false,
                              Form != nullptr ? Form->LabeledEdit1->text() : QString(),
                              Form != nullptr ? Form->LabeledEdit2->text() : QString(), Clock.elapsed()};
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        answered.ClosedByEnter = !box->isVisible();
        if (!answered.ClosedByEnter) box->reject();
        Boxes.push_back(answered);
        return;
    }
}

bool ShowAndActivate(TForm1& form) {
    form.show();
    return QTest::qWaitForWindowActive(&form);
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [] { TBoxAnswerer::Instance().Poll(); });
    answering.start(2);
    return RUN_ALL_TESTS();
}
