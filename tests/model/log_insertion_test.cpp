// What appending to the log pane inserts: each line a line of its own at the very end.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "ui/model/log_insertion.h"

namespace {

// Where the pane is empty or ends with a break, a break follows each line. Inside an open line the
// break goes in front instead, so the last added line stays open: "\r\na\r\nb". No lines insert
// nothing at all, not even a break.
TEST(LogInsertion, EachLineALineOfItsOwnAtTheEnd) {
    struct TInsertionCase {
        const char* Name;
        // The last UTF-16 unit in the pane, or nullopt when it is empty. LogEndAfter reduces it to
        // one of two states; a lone carriage return counts as inside a line.
        std::optional<char16_t> LastUnit;
        std::vector<std::string> Lines;
        std::string Inserted;
    };
    const std::vector<TInsertionCase> cases = {
        {"an empty pane", std::nullopt, {"Товар - гумка", "Кількість - 2"}, "Товар - гумка\r\nКількість - 2\r\n"},
        {"after a line break", u'\n', {"a", "b", "c"}, "a\r\nb\r\nc\r\n"},
        {"after a line the user left open", u'e', {"a", "b"}, "\r\na\r\nb"},
        {"after a blank the user typed", u' ', {"a"}, "\r\na"},
        {"after a carriage return alone", u'\r', {"a"}, "\r\na"},
        {"after a line separator", u'\u2028', {"a"}, "a\r\n"},
        {"after a paragraph separator", u'\u2029', {"a"}, "a\r\n"},
        {"no lines", u'e', {}, ""},
        {"an empty line", std::nullopt, {""}, "\r\n"},
    };
    for (const TInsertionCase& row : cases) {
        EXPECT_EQ(LogInsertion(row.Lines, LogEndAfter(row.LastUnit), "\r\n"), row.Inserted) << row.Name;
    }
    EXPECT_EQ(LogInsertion({"a", "b"}, TLogEnd::InsideALine, "\n"), "\na\nb");
}

}  // namespace
