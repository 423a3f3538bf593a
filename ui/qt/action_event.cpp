/*
 * Wraps a callable in a privately registered event type and sends it synchronously, so the
 * receiver's event() has run it through RunActionEvent by the time RunAsEvent returns.
 */
#include "ui/qt/action_event.h"

#include <QCoreApplication>
#include <utility>

namespace {

const QEvent::Type ActionEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

class TActionEvent : public QEvent {
public:
    explicit TActionEvent(std::function<void()> action) : QEvent(ActionEventType), Action(std::move(action)) {}

    std::function<void()> Action;
    // Stays false if the action throws or the receiver does not pass the event to RunActionEvent.
    bool Completed = false;
};

}  // namespace

bool RunAsEvent(QObject& receiver, std::function<void()> action) {
    TActionEvent event(std::move(action));
    QCoreApplication::sendEvent(&receiver, &event);
    return event.Completed;
}

bool RunActionEvent(QEvent* event) {
    if (event->type() != ActionEventType) return false;
    auto* action = static_cast<TActionEvent*>(event);
    action->Action();
    action->Completed = true;
    return true;
}
