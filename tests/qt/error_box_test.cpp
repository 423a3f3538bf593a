// The settings read again on a change of locale.
#include "app/application.h"
#include "environment_guard.h"
#include "test_support.h"

// The application's own record follows the locale; afterwards it is read again from the
// environment as it was, so no later test sees what this one set.
TEST(ApplicationTest, ReadsTheRegionalSettingsAgainOnALocaleChange) {
    auto& application = static_cast<TApplication&>(*QCoreApplication::instance());
    QEvent change(QEvent::LocaleChange);
    {
        TEnvironmentGuard locale("LC_ALL", "C");
        QCoreApplication::sendEvent(&application, &change);
        EXPECT_EQ(application.RegionalSettings().DecimalMark, ".");
        locale.Set("uk_UA.UTF-8");
        QCoreApplication::sendEvent(&application, &change);
        EXPECT_EQ(application.RegionalSettings().DecimalMark, ",");
        EXPECT_EQ(application.RegionalSettings().CurrencySymbol, "грн.");
    }
    QCoreApplication::sendEvent(&application, &change);
    EXPECT_EQ(application.RegionalSettings().DecimalMark, UserRegionalSettings().DecimalMark);
}
