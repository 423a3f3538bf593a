#include "app/display_failure.h"

#include "app/x11_start_guard.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct THeldMessage {
    QtMsgType Type;
    QString Category;
    QString Text;
};

QtMessageHandler QtHandler = nullptr;
std::string ProgramName = "sales";
bool Starting = true;
std::vector<THeldMessage> HeldMessages;
const QString NoDisplay = QStringLiteral("не вдалося відкрити вікно: немає з'єднання з дисплеєм");

QString DisplayVariable(const char* name) {
    // A variable set to an empty text is not null, so it shows as DISPLAY="" and stays distinct
    // from an unset one.
    const QByteArray value = qgetenv(name);
    if (value.isNull()) return QString::fromUtf8(name) + QStringLiteral(" не задано");
    return QString::fromUtf8(name) + QStringLiteral("=\"") + QString::fromLocal8Bit(value) + u'"';
}

// What the window system said, in Qt's words: the first warning of the start, or the fatal text.
QString Detail(const QString& fatalText) {
    for (const THeldMessage& message : HeldMessages) {
        if (message.Type == QtWarningMsg || message.Type == QtCriticalMsg) return message.Text;
    }
    return fatalText.section(u'\n', 0, 0);
}

// Qt's Wayland event thread and the main thread may both find the connection gone:
// the first says so and ends the process, the other waits for that end.
std::atomic<bool> Ending = false;

const QString LostConnection = QStringLiteral("з'єднання з дисплеєм втрачено, програму завершено");

QString EndLine(const QString& what, const QString& detail) {
    return QString::fromStdString(ProgramName) + QStringLiteral(": ") + what + QStringLiteral(" (") +
           DisplayVariable("DISPLAY") + QStringLiteral(", ") + DisplayVariable("WAYLAND_DISPLAY") + QStringLiteral("; ") +
           detail.simplified() + u')';
}

[[noreturn]] void EndWith(const QString& what, const QString& detail) {
    if (Ending.exchange(true)) {
        for (;;) pause();
    }
    std::fprintf(stderr, "%s\n", EndLine(what, detail).toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (Starting && type == QtFatalMsg) {
        EndWith(NoDisplay, Detail(text));
    }
    // Qt's words for a connection that went away (EPIPE) or that failed otherwise (a
    // protocol error, EAGAIN, ...), after which it ends the process with 255.
    if (text.startsWith(QStringLiteral("The X11 connection broke")) ||
        text.startsWith(QStringLiteral("The Wayland connection broke")) ||
        text.startsWith(QStringLiteral("The Wayland connection experienced a fatal error"))) {
        EndWith(LostConnection, text);
    }
    if (Starting) {
        HeldMessages.push_back({type, QString::fromUtf8(context.category), text});
        return;
    }
    QtHandler(type, context, text);
}

// A compositor that answers the connection with a protocol error, or offers no
// surfaces, leaves Qt without a compositor to make the window with: it would crash
// on the first window. The connection's error is libwayland's, which Qt has loaded.
void EndIfTheCompositorIsUnusable() {
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    void* display = native != nullptr ? native->nativeResourceForIntegration("wl_display") : nullptr;
    void* compositor = native != nullptr ? native->nativeResourceForIntegration("compositor") : nullptr;
    using TDisplayError = int (*)(void*);
    const auto displayError = reinterpret_cast<TDisplayError>(dlsym(RTLD_DEFAULT, "wl_display_get_error"));
    const int error = display != nullptr && displayError != nullptr ? displayError(display) : 0;
    if (display != nullptr && compositor != nullptr && error == 0) return;
    EndWith(NoDisplay, error != 0 ? QStringLiteral("the Wayland connection failed: ") + QString::fromLocal8Bit(std::strerror(error))
                                  : QStringLiteral("the compositor offers no wl_compositor"));
}

}  // namespace

void ReportDisplayFailuresPlainly(const char* programName) {
    const std::string name = programName;
    ProgramName = name.substr(name.find_last_of('/') + 1);
    QtHandler = qInstallMessageHandler(HandleMessage);
    const QString line = EndLine(LostConnection, QStringLiteral("the X11 connection broke while it was being set up")) + u'\n';
    ArmX11StartGuard(line.toStdString(), Ending);
}

void DisplayReached() {
    DisarmX11StartGuard();
    EndIfTheCompositorIsUnusable();
    Starting = false;
    for (const THeldMessage& message : HeldMessages) {
        const QByteArray category = message.Category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        QtHandler(message.Type, context, message.Text);
    }
    HeldMessages.clear();
}
