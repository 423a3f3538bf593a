// What a screen reader would be told while one of these lives: assistive
// technology is on (as Qt has it when a screen reader runs, which the offscreen
// platform never is), and every notification that appears is noted by the name
// it carries. Afterwards Qt's own handling and state are back.
#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

class THeardNotifications {
public:
    THeardNotifications();
    ~THeardNotifications();
    THeardNotifications(const THeardNotifications&) = delete;
    THeardNotifications& operator=(const THeardNotifications&) = delete;

    // The names heard since the last call, in order; noting starts again.
    std::vector<QString> Take();

private:
    static void Note(QAccessibleEvent* event);
    static THeardNotifications* Current;

    std::vector<QString> Heard;
    QAccessible::UpdateHandler Previous;
    bool WasActive;
};
