/*
 * Refuses a text whose bytes would exceed the known room.
 */
#include "ui/model/text_room.h"

#include <limits>

#include "numtext/exceptions.h"

void EnsureRoomForText(std::size_t units, std::size_t bytesPerUnit, std::optional<std::size_t> room) {
    if (!room) return;
    // Tested by division, as the product itself could wrap to a small value.
    const bool overflows = bytesPerUnit != 0 && units > std::numeric_limits<std::size_t>::max() / bytesPerUnit;
    if (overflows || units * bytesPerUnit > *room) throw EOutOfMemory();
}
