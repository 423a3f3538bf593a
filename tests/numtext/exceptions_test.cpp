// The program's errors: each class with its message and its place in the hierarchy.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "numtext/exceptions.h"

namespace {

// Raise is a callable so that the throw happens inside the loop's try block. IsMathError says
// which of the two handlers must receive it.
struct TErrorCase {
    const char* Name;
    std::function<void()> Raise;
    std::string Message;
    bool IsMathError;
};

TEST(Exceptions, EveryErrorCarriesItsMessage) {
    const TErrorCase cases[] = {
        {"overflow", [] { throw EOverflow(); }, "Floating point overflow", true},
        {"underflow", [] { throw EUnderflow(); }, "Floating point underflow", true},
        {"invalid operation", [] { throw EInvalidOp(); }, "Invalid floating point operation", true},
        {"division by zero", [] { throw EZeroDivide(); }, "Floating point division by zero", true},
        {"conversion", [] { throw EConvertError("'x' is not a valid floating point value"); },
         "'x' is not a valid floating point value", false},
        {"focus", [] { throw EInvalidOperation("Cannot focus a disabled or invisible window"); },
         "Cannot focus a disabled or invisible window", false},
    };
    // C++ takes the first handler that matches, so the narrower EMathError has to stand before
    // Exception; swapped, the math errors would land in the general handler.
    for (const TErrorCase& row : cases) {
        try {
            row.Raise();
            ADD_FAILURE() << row.Name << ": nothing raised";
        } catch (const EMathError& error) {
            EXPECT_TRUE(row.IsMathError) << row.Name;
            EXPECT_EQ(error.message(), row.Message) << row.Name;
            // The cast gives null unless the thrown object is also an EExternal, which checks the
            // hierarchy beyond the class that was caught.
            EXPECT_NE(dynamic_cast<const EExternal*>(&error), nullptr) << row.Name;
        } catch (const Exception& error) {
            EXPECT_FALSE(row.IsMathError) << row.Name;
            EXPECT_EQ(error.message(), row.Message) << row.Name;
            EXPECT_STREQ(error.what(), row.Message.c_str()) << row.Name;
        }
    }
}

// A quoted text may hold NUL characters; the message keeps them, what() stops at the first.
TEST(Exceptions, AMessageKeepsItsNulCharacters) {
    // The literal is split after \0 because "\02" would be read as one octal escape. The length is
    // passed because a string built from the pointer alone would end at the NUL.
    const std::string message("'1\0" "2' is not a valid floating point value", 40);
    const EConvertError error(message);
    EXPECT_EQ(error.message(), message);
    EXPECT_EQ(error.message().size(), 40U);
}

}  // namespace
