/*
 * Switches Qt's accessibility on for as long as an object lives and routes its update events to
 * Note. Note appends the name of each notification that appears to the object in Current, and Take
 * empties that list. Current holds a single pointer, so two objects must not overlap.
 */
#include "heard_notifications.h"

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/qguiapplication_p.h>

namespace {

QPlatformAccessibility& PlatformAccessibility() {
    return *QGuiApplicationPrivate::platformIntegration()->accessibility();
}

}  // namespace

THeardNotifications* THeardNotifications::Current = nullptr;

THeardNotifications::THeardNotifications() : WasActive(QAccessible::isActive()) {
    PlatformAccessibility().setActive(true);
    Current = this;
    // The handler is a plain function pointer without an object, so Note reads Current, which is
    // therefore set beforehand.
    Previous = QAccessible::installUpdateHandler(Note);
}

THeardNotifications::~THeardNotifications() {
    QAccessible::installUpdateHandler(Previous);
    Current = nullptr;
    PlatformAccessibility().setActive(WasActive);
}

std::vector<QString> THeardNotifications::Take() {
    std::vector<QString> heard;
    heard.swap(Heard);
    return heard;
}

void THeardNotifications::Note(QAccessibleEvent* event) {
    QAccessibleInterface* face = event->accessibleInterface();
    if (Current != nullptr && event->type() == QAccessible::ObjectShow && face != nullptr &&
        face->role() == QAccessible::Notification) {
        Current->Heard.push_back(face->text(QAccessible::Name));
    }
}
