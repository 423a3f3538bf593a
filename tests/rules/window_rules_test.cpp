// The window rules both front ends share.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "window_rules.h"

namespace {

// One row of either table below: Message is the input, an error message or a program path, and
// Shown the expected result. Both are std::string so that a row can hold a NUL.
struct TTextCase {
    const char* Name;
    std::string Message;
    std::string Shown;
};

// The last character decides: a code above that of '.' (0x2E) gets a full stop. Digits, letters
// and colons lie above it; the blank, '!', the apostrophe, ')', ',' and '-' lie below. The last
// byte of a Cyrillic letter in UTF-8 is 0x80 or more and must count as above, even where char is
// signed.
TEST(WindowRules, AFullStopIsAddedAfterACharacterAboveIt) {
    const std::vector<TTextCase> cases = {
        {"empty", "", ""},
        {"a letter", "Floating point overflow", "Floating point overflow."},
        {"a digit", "code 7", "code 7."},
        {"a colon", "list:", "list:."},
        {"a semicolon", "a;", "a;."},
        {"a Cyrillic letter", "Помилка", "Помилка."},
        {"a quoted text", "'x' is not a valid floating point value", "'x' is not a valid floating point value."},
        {"a full stop", "done.", "done."},
        {"a blank", "trailing ", "trailing "},
        {"an exclamation mark", "wow!", "wow!"},
        {"an apostrophe", "'q'", "'q'"},
        {"a parenthesis", "(x)", "(x)"},
        {"a comma", "a,", "a,"},
        {"a hyphen", "a-", "a-"},
        {"a NUL inside", std::string("'1\0" "2'", 5), std::string("'1\0" "2'", 5)},
    };
    for (const TTextCase& row : cases) EXPECT_EQ(ErrorBoxText(row.Message), row.Shown) << row.Name;
}

// The first letter keeps its case and the rest become lower case. The folder has to go before the
// cut at the full stop, or /a.b/cALC would end at the dot in its folder.
TEST(WindowRules, TheApplicationTitleComesFromTheProgramFileName) {
    const std::vector<TTextCase> cases = {
        {"upper case with a folder", "/usr/local/bin/SALES.BIN", "Sales"},
        {"the built program", "build/app/sales", "sales"},
        {"cut before the first full stop", "My.Sales.Tool", "My"},
        {"Cyrillic", "ПРОДАЖ", "Продаж"},
        {"Ukrainian letters", "ҐЄІЇ", "Ґєії"},
        {"a full stop in the folder", "/a.b/cALC", "calc"},
        {"a Windows path", "C:\\Program Files\\K07\\SALES.EXE", "Sales"},
    };
    for (const TTextCase& row : cases) EXPECT_EQ(ApplicationTitle(row.Message), row.Shown) << row.Name;
}

// Left is 187 - 67 - 3 = 117 and Top is 45 + (21 - 13) / 2 = 49. In the last case (20 - 15) / 2
// gives 2, hence 12.
TEST(WindowRules, FieldLabelsStandThreePixelsLeftAndCentred) {
    const TPoint price = FieldLabelPlace({187, 45, 81, 21}, {67, 13});
    EXPECT_EQ(price.Left, 117);
    EXPECT_EQ(price.Top, 49);
    const TPoint quantity = FieldLabelPlace({184, 72, 81, 21}, {50, 13});
    EXPECT_EQ(quantity.Left, 131);
    EXPECT_EQ(quantity.Top, 76);
    // The division truncates: a label one pixel taller than an even difference.
    EXPECT_EQ(FieldLabelPlace({0, 10, 10, 20}, {5, 15}).Top, 12);
}

// Without a current control the search starts at either end. Going forward from 4 it wraps past
// the disabled 0 to 1, and when nothing can take the focus it ends with nullopt.
TEST(WindowRules, TabOrderWrapsAndSkipsControlsThatCannotTakeTheFocus) {
    const std::vector<bool> enabled = {false, true, true, false, true};
    const auto can = [&](int index) { return enabled[static_cast<std::size_t>(index)]; };
    EXPECT_EQ(NextInTabOrder(std::nullopt, 5, can, true), 1);
    EXPECT_EQ(NextInTabOrder(std::nullopt, 5, can, false), 4);
    EXPECT_EQ(NextInTabOrder(2, 5, can, true), 4);
    EXPECT_EQ(NextInTabOrder(4, 5, can, true), 1);
    EXPECT_EQ(NextInTabOrder(1, 5, can, false), 4);
    EXPECT_EQ(NextInTabOrder(1, 5, [](int) { return false; }, true), std::nullopt);
}

}  // namespace
