// The application object: the settings read again on a change of locale, and the
// one catch point of the window, around every event.
#include <stdexcept>

#include "app/application.h"
#include "environment_guard.h"
#include "numtext/exceptions.h"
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

namespace {

// An object whose handling of its events fails, as any of the window's could.
class TFailingObject : public QObject {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw EOverflow();
        if (event->type() == QEvent::User + 1) throw std::runtime_error("no such control");
        return QObject::event(event);
    }
};

}  // namespace

// Not a click: a failure in the handling of any event ends in the standard error box,
// and the loop goes on.
TEST_F(FormTest, AFailureInAnyEventEndsInTheErrorBox) {
    TFailingObject failing;
    const std::vector<std::pair<int, QString>> cases = {
        {QEvent::User, "Floating point overflow."},
        {QEvent::User + 1, "no such control."},
    };
    for (const auto& [type, shown] : cases) {
        const auto box = RunExpectingBox([&] {
            QEvent event(static_cast<QEvent::Type>(type));
            QCoreApplication::sendEvent(&failing, &event);
        });
        ASSERT_TRUE(box);
        EXPECT_EQ(box->Text, shown);
    }
    TypeSale("2", "3");
    Key(Qt::Key_Return);
    EXPECT_EQ(Form.Ledger().EntryIndex, 2) << "the window took no entry afterwards";
}
