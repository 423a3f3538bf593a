// The address space the process has left under its limit (ulimit -v, RLIMIT_AS):
// the limit less what is mapped now; none where nothing limits it.
//   ulimit -v 300000, 120 MB mapped -> some 187 MB;  no limit -> std::nullopt
#pragma once

#include <cstddef>
#include <optional>

std::optional<std::size_t> AddressSpaceLeft();
