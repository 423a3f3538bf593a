// Writes a number text into room made beforehand, as long as the longest text the
// digits can make: no check of the room on the way.
//   TTextWriter text(room); text.Put('-'); text.PutDigits(7, 3); -> "-007"
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "numtext/digit_tables.h"

class TTextWriter {
public:
    explicit TTextWriter(char* start) : At(start) {}
    void Put(char c) { *At++ = c; }
    // Moved in place up to 16 bytes (a mark, a group, a currency symbol, a run of
    // digits), 4 to 16 as two moves that may overlap: a call to the library's memcpy
    // costs more than such a copy.
    void Put(std::string_view text) {
        const char* from = text.data();
        const std::size_t size = text.size();
        if (size < 4) {
            switch (size) {
            case 3: At[2] = from[2]; [[fallthrough]];
            case 2: At[1] = from[1]; [[fallthrough]];
            case 1: At[0] = from[0]; [[fallthrough]];
            default: break;
            }
        } else if (size < 8) {
            std::memcpy(At, from, 4);
            std::memcpy(At + size - 4, from + size - 4, 4);
        } else if (size <= 16) {
            std::memcpy(At, from, 8);
            std::memcpy(At + size - 8, from + size - 8, 8);
        } else {
            std::memcpy(At, from, size);
        }
        At += size;
    }
    // The number as exactly `count` digits, leading zeros included, two at a time.
    void PutDigits(std::uint64_t number, std::size_t count) {
        char* at = At + count;
        std::size_t left = count;
        for (; left >= 2; left -= 2, number /= 100) {
            at -= 2;
            std::memcpy(at, &DigitPairs[2 * (number % 100)], 2);
        }
        if (left == 1) *--at = static_cast<char>('0' + number % 10);
        At += count;
    }
    void Repeat(char c, std::size_t count) {
        std::memset(At, c, count);
        At += count;
    }
    char* End() const { return At; }

private:
    char* At;
};
