// What escapes the handling of a message reaches the error box with its whole message.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "numtext/exceptions.h"
#include "ui/model/failure.h"

namespace {

std::vector<std::string> Shown(void (*handling)()) {
    std::vector<std::string> shown;
    ShowingFailures(handling, [&](const std::string& message) { shown.push_back(message); });
    return shown;
}

TEST(ShowingFailures, EveryFailureReachesTheBoxOnceWithItsWholeMessage) {
    using TList = std::vector<std::string>;
    EXPECT_EQ(Shown([] {}), TList{});
    EXPECT_EQ(Shown([] { throw EConvertError("'x' is not a valid floating point value"); }),
              TList{"'x' is not a valid floating point value"});
    EXPECT_EQ(Shown([] { throw EOverflow(); }), TList{"Floating point overflow"});
    EXPECT_EQ(Shown([] { throw EInvalidOperation(std::string("'1\0" "2'", 5)); }), TList{std::string("'1\0" "2'", 5)});
    EXPECT_EQ(Shown([] { throw std::runtime_error("the window classes could not be registered"); }),
              TList{"the window classes could not be registered"});
    // Anything else thrown, which would otherwise end the program.
    EXPECT_EQ(Shown([] { throw 7; }), TList{"Невідома помилка"});
}

}  // namespace
