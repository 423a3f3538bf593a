/*
 * Checks the memory limit on edits: EnsureRoomForText is to throw EOutOfMemory when units times
 * bytes per unit exceed the room. Each row records whether the call returned or threw. A room of
 * nullopt sets no limit, unlike a room of 0.
 */
#include "ui/model/text_room.h"

#include <gtest/gtest.h>

#include <limits>

#include "numtext/exceptions.h"

namespace {

struct TRoomCase {
    const char* Name;
    std::size_t Units, BytesPerUnit;
    std::optional<std::size_t> Room;
    bool Fits;
};

TEST(TextRoom, AnEditIsRefusedOnlyWhereItsLayoutCannotFit) {
    // Huge / 2 * 68 in plain size_t arithmetic wraps to Huge - 67, which is below that row's room
    // of Huge - 1.
    constexpr std::size_t Huge = std::numeric_limits<std::size_t>::max();
    const TRoomCase cases[] = {
        {"a 10^6 paste within 300 MB", 1'000'000, 68, 180'000'000, true},
        {"a 10^7 paste within 300 MB", 10'000'000, 68, 180'000'000, false},
        {"exactly the room", 1'000, 68, 68'000, true},
        {"a byte over", 1'000, 68, 67'999, false},
        {"nothing limits it", 10'000'000, 68, std::nullopt, true},
        {"no room at all", 1, 68, 0, false},
        // Regression row: a product past size_t's range must not wrap round to a small need.
        {"a need past the range", Huge / 2, 68, Huge - 1, false},
    };
    for (const TRoomCase& edit : cases) {
        bool fits = true;
        try {
            EnsureRoomForText(edit.Units, edit.BytesPerUnit, edit.Room);
        } catch (const EOutOfMemory& error) {
            fits = false;
            EXPECT_STREQ(error.what(), "Out of memory") << edit.Name;
        }
        EXPECT_EQ(fits, edit.Fits) << edit.Name;
    }
}

}  // namespace
