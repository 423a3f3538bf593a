#include "ui/model/log_insertion.h"

TLogEnd LogEndAfter(std::optional<char16_t> lastUnit) {
    const bool lineBreak = !lastUnit || *lastUnit == u'\n' || *lastUnit == u'\u2028' || *lastUnit == u'\u2029';
    return lineBreak ? TLogEnd::AtALineStart : TLogEnd::InsideALine;
}

// Line by line, each would follow a line break, or be followed by one: the lines
// joined, with the one break at the one end or the other.
std::string LogInsertion(const std::vector<std::string>& lines, TLogEnd end, std::string_view lineBreak) {
    std::string inserted;
    if (lines.empty()) return inserted;
    if (end == TLogEnd::InsideALine) inserted += lineBreak;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (at > 0) inserted += lineBreak;
        inserted += lines[at];
    }
    if (end == TLogEnd::AtALineStart) inserted += lineBreak;
    return inserted;
}
