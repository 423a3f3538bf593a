#include "app/application.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "numtext/regional_settings.h"
#include "ui/model/application_title.h"
#include "ui/model/failure.h"
#include "ui/qt/error_box.h"
#include "ui/qt/program_resources.h"
#include "ui/qt/window_fonts.h"

namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
int EndSignalPipe[2] = {-1, -1};

void OnEndSignal(int) {
    const char signalled = 1;
    (void)!write(EndSignalPipe[1], &signalled, 1);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv), Settings(UserRegionalSettings()) {
    setApplicationName(QString::fromStdString(ApplicationTitle(applicationFilePath().toStdString())));
    // Desktops match the window (Wayland app id, X11 startup notification) to this entry and its icon.
    setDesktopFileName(QStringLiteral("ua.k07.Sales"));
    setWindowIcon(ProgramIcon());
    RegisterWindowFonts();
    LoadQtTranslation();
    EndOnSessionSignals();
}

// Qt's own texts (the fields' context menus, their shortcut names) in Ukrainian like the
// rest of the window, whatever the user's locale. Without the file they stay English.
void TApplication::LoadQtTranslation() {
    auto* translation = new QTranslator(this);
    if (translation->load(QStringLiteral("qtbase_uk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(translation);
    }
}

// quit() leaves every event loop, an open error box's too, and exec() returns 0.
void TApplication::EndOnSessionSignals() {
    if (EndSignalPipe[0] >= 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, EndSignalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(EndSignalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) sigaction(signalNumber, &action, nullptr);
}

void TApplication::ReadRegionalSettings() { Settings = UserRegionalSettings(); }

// A failure that escapes the handling of any event is shown in the standard error
// box, and the loop goes on with the next event.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    ShowingFailures([&] { handled = QApplication::notify(receiver, event); },
                    [](const std::string& message) { ShowErrorBox(message); });
    return handled;
}

// Texts made from now on follow the new settings; those already shown stay.
bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadRegionalSettings();
    return QApplication::event(event);
}
