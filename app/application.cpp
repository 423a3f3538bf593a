#include "app/application.h"

#include <QFileInfo>

#include "numtext/regional_settings.h"
#include "ui/program_resources.h"
#include "ui/window_fonts.h"

QString ApplicationTitle(const QString& programFile) {
    const QString name = QFileInfo(programFile).fileName();
    const QString stem = name.left(name.indexOf(u'.'));
    return stem.left(1) + stem.mid(1).toLower();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationTitle(applicationFilePath()));
    setWindowIcon(ProgramIcon());
    RegisterWindowFonts();
}

// Texts made from now on follow the new settings; those already shown stay.
bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadRegionalSettings();
    return QApplication::event(event);
}
