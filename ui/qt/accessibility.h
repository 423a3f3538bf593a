// What assistive technology learns of the window: the main window is a frame;
// the labels are static text with their caption as name (one display line per
// line, '&' dropped); each field is labelled by its label, which is read as the
// field's name and not again as an item of its own; the total caption is a
// notification that announces the total when it appears and then carries it as
// its name; the picture is a graphic with its description. Qt's own controls
// (fields, buttons, log pane) are named by the window itself.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

// A notification to screen readers that no one sees: each Announce says its text
// once, as a notification appearing.
class TAnnouncer : public QObject {
public:
    using QObject::QObject;

    const QString& Text() const { return Announced; }
    void Announce(const QString& text);

private:
    QString Announced;
};

// While it lives, no accessibility event of this thread reaches a screen reader: for a
// change that is no news to the user (the program's clearing of a field, the
// selection a field takes and drops with the focus), which a screen reader would say
// out of place.
class TAccessibilityQuiet {
public:
    TAccessibilityQuiet() : Previous(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}
    ~TAccessibilityQuiet() { QAccessible::installUpdateHandler(Previous); }
    TAccessibilityQuiet(const TAccessibilityQuiet&) = delete;
    TAccessibilityQuiet& operator=(const TAccessibilityQuiet&) = delete;

private:
    QAccessible::UpdateHandler Previous;
};

// Installs the accessibility factory for the window's own controls; only the
// first call does anything.
void InstallAccessibility();
