#include "app/application.h"
#include "app/display_failure.h"
#include "app/process_end.h"
#include "app/session_bus.h"
#include "ui/qt/form1.h"

namespace {

// Run by the loader before the constructors of the program and of every library it
// links, so that from then on an end signal ends the program in order.
void InstallEndSignalHandlersFirst(int, char**, char**) { InstallEndSignalHandlers(); }
[[gnu::used, gnu::section(".preinit_array")]] void (*const EarlyEndSignalHandlers)(int, char**, char**) =
    InstallEndSignalHandlersFirst;

}  // namespace

int main(int, char** argv) {
    AvoidStartingASessionBus();
    ReportDisplayFailuresPlainly(argv[0]);
    // The program takes no arguments, so none reaches Qt either (-reverse, -style, ...).
    int qtArgumentCount = 1;
    char* qtArguments[] = {argv[0], nullptr};
    TApplication application(qtArgumentCount, qtArguments);
    DisplayReached();

    int exitCode = 0;
    {
        TForm1 Form1(application.RegionalSettings());
        Form1.show();
        exitCode = application.exec();
    }
    EndProcess(exitCode);
}
