// The application title, which the error box shows as its caption: the program
// file's name without its folder ('/' or '\'), cut before its first '.', with
// every character after the first in lower case (Latin and Cyrillic letters).
// Texts are UTF-8.
//
//   ApplicationTitle("/usr/local/bin/SALES.BIN") -> "Sales"
//   ApplicationTitle("C:\\K07\\sales.exe") -> "sales"
//   ApplicationTitle("ҐЄІЇ") -> "Ґєії"
#pragma once

#include <string>

std::string ApplicationTitle(const std::string& programFile);
