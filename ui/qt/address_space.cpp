/*
 * Takes the soft limit first, then the mapped pages from /proc, and gives no value if there is no
 * limit or either reading fails.
 */
#include "ui/qt/address_space.h"

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

std::optional<std::size_t> AddressSpaceLeft() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    // The first field of statm: the pages mapped, as the limit counts them.
    unsigned long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return std::nullopt;
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    if (!read) return std::nullopt;
    const std::size_t mapped = static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // The unsigned subtraction would wrap at or past the limit: limit 1000, mapped 1200 gives 0.
    return mapped < limit.rlim_cur ? static_cast<std::size_t>(limit.rlim_cur) - mapped : 0;
}
