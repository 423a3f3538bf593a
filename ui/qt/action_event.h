// An action run as an event of its own, sent to a widget: a failure raised in it
// reaches the application's one catch point (TApplication::notify), which shows it
// in the standard error box, and the caller learns whether the action completed.
// The widget's event() hands such events to RunActionEvent.
//   RunAsEvent(field, [] { throw EOutOfMemory(); }) -> false, after the box "Out of memory."
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

bool RunAsEvent(QObject& receiver, std::function<void()> action);

// In a receiver's event(): runs the action if the event is one, and says so.
bool RunActionEvent(QEvent* event);
