// The standard error box's text and the settings read again on a change of locale.
#include "app/application.h"
#include "environment_guard.h"
#include "test_support.h"
#include "ui/error_box.h"

TEST(ErrorBoxText, IsShownWholeUpToTwoThousandCharactersAndShortenedBeyond) {
    const QString suffix = QStringLiteral("' is not a valid floating point value");
    const QString longest = u'\'' + QString(MaximumWholeErrorText - 2 - suffix.size(), u'7') + suffix;
    EXPECT_EQ(ShownErrorText(longest), longest + u'.');
    const QString million = u'\'' + QString(1'000'000, u'1') + suffix;
    EXPECT_EQ(ShownErrorText(million), u'\'' + QString(999, u'1') + u'…' + QString(961, u'1') + suffix + u'.');
}

// A cut never falls inside a character: not between the halves of a surrogate pair,
// not between a letter and its combining mark.
TEST(ErrorBoxText, AShorteningKeepsWholeCharactersAtBothCuts) {
    const QString emoji = QStringLiteral("\U0001F600");
    const QString pairs = QString(999, u'x') + emoji + QString(3000, u'y') + emoji + QString(997, u'z');
    EXPECT_EQ(ShownErrorText(pairs), QString(999, u'x') + u'…' + QString(997, u'z') + u'.');
    const QString accent = QStringLiteral("e\u0301");
    const QString combining = QString(999, u'x') + accent + QString(3000, u'y') + accent + QString(998, u'z');
    EXPECT_EQ(ShownErrorText(combining), QString(999, u'x') + u'…' + QString(998, u'z') + u'.');
}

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
