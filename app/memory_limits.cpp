#include "app/memory_limits.h"

#include <cstddef>
#include <malloc.h>
#include <unistd.h>

namespace {

// Every block of 128 KiB or more is mapped on its own and given back when freed. By
// default the threshold rises to the largest block freed, and the line edit's paint
// of a 10^6-character text (a 34 MB layout made and freed at every paint) then came
// from the heap, which kept it: 67 MB resident above the idle window, not 38.
void KeepOneArena(int, char**, char**) {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}
[[gnu::used, gnu::section(".preinit_array")]] void (*const OneArena)(int, char**, char**) = KeepOneArena;

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

// Nothing here may allocate: write(2) and _exit(2) only.
[[noreturn]] void EndForLackOfMemory() {
    static const char Line[] = "sales: забракло пам'яті, програму завершено\n";
    (void)!write(STDERR_FILENO, Line, sizeof Line - 1);
    _exit(1);
}

}  // namespace

// The C library's allocator, which frees them too; a null pointer is never returned.
extern "C" void* malloc(std::size_t size) {
    void* block = __libc_malloc(size);
    if (block == nullptr) EndForLackOfMemory();
    return block;
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
    void* block = __libc_calloc(count, size);
    if (block == nullptr && count != 0 && size != 0) EndForLackOfMemory();
    return block;
}

// realloc(block, 0) frees the block and gives a null pointer, which is no failure.
extern "C" void* realloc(void* block, std::size_t size) {
    void* moved = __libc_realloc(block, size);
    if (moved == nullptr && size != 0) EndForLackOfMemory();
    return moved;
}

#endif
