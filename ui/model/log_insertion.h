// What appending lines to the log pane inserts at the very end of its text: the
// lines joined by the pane's line break, each a line of its own. After a text that
// is empty or ends with a line break, a break follows the lines; after a line the
// user left unfinished, one comes before them. Lines are UTF-8.
//
//   LogEndAfter(std::nullopt) -> AtALineStart      LogEndAfter(u'e') -> InsideALine
//   LogInsertion({"Товар - гумка", "Кількість - 2"}, AtALineStart, "\r\n")
//     -> "Товар - гумка\r\nКількість - 2\r\n"
//   LogInsertion({"Товар - гумка"}, InsideALine, "\n") -> "\nТовар - гумка"
//   LogInsertion({}, AtALineStart, "\n") -> ""
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TLogEnd { AtALineStart, InsideALine };

// Where a pane's text ends, from its last UTF-16 unit (none for an empty text): a line
// feed, a line or a paragraph separator ends a line.
TLogEnd LogEndAfter(std::optional<char16_t> lastUnit);

std::string LogInsertion(const std::vector<std::string>& lines, TLogEnd end, std::string_view lineBreak);
