// Whether a control has room for the text an edit would leave in it, before the edit
// is made. A text control lays its whole text out, at some bytes a character of its
// own; where the address space left (ulimit -v) cannot hold that, the edit is refused
// with EOutOfMemory ("Out of memory."), in the standard error box, and everything
// recorded is kept; where nothing limits it (no room known), every edit is taken.
//
//   EnsureRoomForText(10'000'000, 68, 180'000'000) -> throws EOutOfMemory (680 MB needed)
//   EnsureRoomForText(1'000'000, 68, 180'000'000)  -> returns (68 MB)
//   EnsureRoomForText(10'000'000, 68, std::nullopt) -> returns
#pragma once

#include <cstddef>
#include <optional>

void EnsureRoomForText(std::size_t units, std::size_t bytesPerUnit, std::optional<std::size_t> room);
