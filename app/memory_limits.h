// How the program lives within a limit on its memory (ulimit -v, a container's).
// Each helper thread's allocation arena would reserve 64 MB of address space, which
// a limit counts as used: the program keeps one arena, so a 10^6-character paste
// (some 190 MB of address space at its peak, 340 MB with the arenas) fits in 300 MB;
// and blocks of 128 KiB or more are mapped on their own, so a freed one goes back.
// Where memory truly runs out, the program ends with one plain line on standard
// error and exit code 1, rather than hand a null pointer to a library that does not
// check for one (Qt's text layout then corrupts the heap). Both are the
// executable's own (app/memory_limits.cpp, linked into it alone); a sanitizer
// build keeps the sanitizer's allocator.
//
//   ulimit -v 300000; sales, paste 10^6 digits, Enter -> the error box, the log kept
//   ulimit -v 120000; sales, paste 10^6 digits        -> "sales: забракло пам'яті, ..." and exit 1
#pragma once
