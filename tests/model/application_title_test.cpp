// The application title, the error box's caption.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ui/model/application_title.h"

namespace {

struct TTitleCase {
    const char* Name;
    std::string ProgramFile;
    std::string Title;
};

// The folder is dropped, the name is cut at its first full stop, and every letter after the first
// is lowered. The first keeps its case: SALES.BIN gives Sales, but cALC gives calc.
TEST(ApplicationTitle, ComesFromTheProgramFileName) {
    const std::vector<TTitleCase> cases = {
        {"upper case with a folder", "/usr/local/bin/SALES.BIN", "Sales"},
        {"the built program", "build/app/sales", "sales"},
        {"cut before the first full stop", "My.Sales.Tool", "My"},
        {"Cyrillic", "ПРОДАЖ", "Продаж"},
        {"Ukrainian letters after the first", "ҐЄІЇ", "Ґєії"},
        {"Ґ and І second", "ТҐІ", "Тґі"},
        {"a Ukrainian letter first stays", "ІҐ", "Іґ"},
        {"a full stop in the folder", "/a.b/cALC", "calc"},
        {"a Windows path", "C:\\Program Files\\K07\\SALES.EXE", "Sales"},
        {"digits and signs stay", "K-07_X.EXE", "K-07_x"},
    };
    // The row's name is printed on failure, since all rows share this one expectation.
    for (const TTitleCase& row : cases) EXPECT_EQ(ApplicationTitle(row.ProgramFile), row.Title) << row.Name;
}

}  // namespace
