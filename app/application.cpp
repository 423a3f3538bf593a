#include "app/application.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "app/process_end.h"
#include "numtext/regional_settings.h"
#include "ui/model/application_title.h"
#include "ui/model/failure.h"
#include "ui/qt/error_box.h"
#include "ui/qt/program_resources.h"
#include "ui/qt/window_fonts.h"

namespace {

// The window follows the screen's density by its own rule (the fonts, then every
// box from the font), as on Windows. Qt's scaling of the whole window would come
// on top of it, and at 144 dpi would put the log's lines 19 and 20 px apart. A
// user's own choice in the environment stands.
int& WithoutQtScaling(int& argc) {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return argc;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(WithoutQtScaling(argc), argv), Settings(UserRegionalSettings()) {
    setApplicationName(QString::fromStdString(ApplicationTitle(applicationFilePath().toStdString())));
    // Desktops match the window (Wayland app id, X11 startup notification) to this entry and its icon.
    setDesktopFileName(QStringLiteral("ua.k07.Sales"));
    setWindowIcon(ProgramIcon());
    RegisterWindowFonts();
    LoadQtTranslation();
    // quit() leaves every event loop, an open error box's too, and exec() returns 0.
    OnEndSignal([this] { quit(); });
}

// Qt's own texts (the fields' context menus, their shortcut names) in Ukrainian like the
// rest of the window, whatever the user's locale. Without the file they stay English.
void TApplication::LoadQtTranslation() {
    auto* translation = new QTranslator(this);
    if (translation->load(QStringLiteral("qtbase_uk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(translation);
    }
}

void TApplication::ReadRegionalSettings() { Settings = UserRegionalSettings(); }

// The Qt window's one catch point: a failure that escapes the handling of any
// event, a click's action included (TForm1 runs it as an event of its own), is
// shown in the standard error box, and the loop goes on with the next event.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    ShowingFailures([&] { handled = QApplication::notify(receiver, event); },
                    [](std::string message) { ShowErrorBox(std::move(message)); });
    return handled;
}

// Texts made from now on follow the new settings; those already shown stay.
bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadRegionalSettings();
    return QApplication::event(event);
}
