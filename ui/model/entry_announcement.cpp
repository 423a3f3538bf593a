/*
 * Copies the collected lines, replacing every stored line feed, even one inside an added line,
 * with the caller's break.
 */
#include "ui/model/entry_announcement.h"

std::string TEntryAnnouncement::Text(std::string_view lineBreak) const {
    std::string text;
    text.reserve(Lines.size());
    for (const char c : Lines) {
        if (c == '\n') {
            text += lineBreak;
        } else {
            text += c;
        }
    }
    return text;
}
