// The application object: title, icon, window fonts and Qt's Ukrainian texts, the regional settings
// read again whenever Qt reports a change of locale, and an orderly end with exit
// code 0 when the session ends the program (SIGTERM, SIGHUP) or the user
// interrupts it (SIGINT), whatever is open at that moment.
#pragma once

#include <QApplication>

#include "numtext/regional_settings.h"

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    // The one record of the run, filled from the user's locale at start and again on
    // every change of locale; the window and its ledger refer to it.
    const TRegionalSettings& RegionalSettings() const { return Settings; }
    void ReadRegionalSettings();

protected:
    bool event(QEvent* event) override;
    bool notify(QObject* receiver, QEvent* event) override;

private:
    TRegionalSettings Settings;

    void LoadQtTranslation();
};
