/*
 * Routes Qt's messages through a handler with two phases, split by the Starting flag. While it is
 * true, messages queue in HeldMessages, and a fatal one ends the process with a line that draws on
 * that queue. DisplayReached clears the flag and replays the queue through the previously
 * installed handler, which later messages reach directly.
 */
#include "app/display_failure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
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

[[noreturn]] void EndWith(const QString& what, const QString& detail) {
    const QString line = QString::fromStdString(ProgramName) + QStringLiteral(": ") + what + QStringLiteral(" (") +
                         DisplayVariable("DISPLAY") + QStringLiteral(", ") + DisplayVariable("WAYLAND_DISPLAY") +
                         QStringLiteral("; ") + detail.simplified() + u')';
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
    // _Exit runs no destructors or atexit handlers and need not flush stdio, hence the fflush
    // before it.
    std::_Exit(1);
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (Starting && type == QtFatalMsg) {
        EndWith(QStringLiteral("не вдалося відкрити вікно: немає з'єднання з дисплеєм"), Detail(text));
    }
    // Tested before the holding branch, so a connection lost during the start ends the program at
    // once instead of being queued.
    if (text.startsWith(QStringLiteral("The X11 connection broke")) ||
        text.startsWith(QStringLiteral("The Wayland connection broke"))) {
        EndWith(QStringLiteral("з'єднання з дисплеєм втрачено, програму завершено"), text);
    }
    if (Starting) {
        HeldMessages.push_back({type, QString::fromUtf8(context.category), text});
        return;
    }
    QtHandler(type, context, text);
}

}  // namespace

void ReportDisplayFailuresPlainly(const char* programName) {
    const std::string name = programName;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so "sales" stays whole;
    // "/usr/bin/sales" is cut to "sales".
    ProgramName = name.substr(name.find_last_of('/') + 1);
    QtHandler = qInstallMessageHandler(HandleMessage);
}

void DisplayReached() {
    // Cleared before the replay, so a message arriving through HandleMessage meanwhile cannot grow
    // the vector being iterated.
    Starting = false;
    for (const THeldMessage& message : HeldMessages) {
        const QByteArray category = message.Category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        QtHandler(message.Type, context, message.Text);
    }
    HeldMessages.clear();
}
