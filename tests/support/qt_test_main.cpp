// The main of the window test programs: offscreen windows, the real application
// object, and the box watcher polling all the time.
#include <QTimer>
#include <gtest/gtest.h>

#include "app/application.h"
#include "box_watcher.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    QTimer watching;
    QObject::connect(&watching, &QTimer::timeout, [] { TBoxWatcher::Instance().Poll(); });
    watching.start(2);
    return RUN_ALL_TESTS();
}
