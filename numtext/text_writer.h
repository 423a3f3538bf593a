// Writes a number text into room made beforehand, as long as the longest text the
// digits can make and PastTheEnd bytes more: no check of the room on the way.
//   TTextWriter text(room); text.Put('-'); text.PutDigits(7, 3); -> "-007"
//   text.PutBelowAMillion(1234, " ") -> "1 234"      text.PutBelowAMillion(7, " ") -> "7"
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numtext/digit_tables.h"

static_assert(std::endian::native == std::endian::little, "a word's digits are stored from its low byte");

class TTextWriter {
public:
    // What PutBelowAMillion may write past the text's end, with a mark of at most 4 bytes.
    static constexpr std::size_t PastTheEnd = 8;

    explicit TTextWriter(char* start) : At(start) {}
    void Put(char c) { *At++ = c; }
    // Moved in place up to 16 bytes (a mark, a group, a currency symbol, a run of
    // digits) as two or three moves that may overlap, with a branch on the size only:
    // a call to the library's memcpy costs more than such a copy.
    void Put(std::string_view text) {
        const char* from = text.data();
        const std::size_t size = text.size();
        if (size < 4) {
            if (size != 0) {
                At[0] = from[0];
                At[size / 2] = from[size / 2];
                At[size - 1] = from[size - 1];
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
        if (count == 2) {  // cents, the common case: no division
            std::memcpy(At, &DigitPairs[2 * number], 2);
            At += 2;
            return;
        }
        char* at = At + count;
        std::size_t left = count;
        for (; left >= 2; left -= 2, number /= 100) {
            at -= 2;
            std::memcpy(at, &DigitPairs[2 * (number % 100)], 2);
        }
        if (left == 1) *--at = static_cast<char>('0' + number % 10);
        At += count;
    }
    // A number below 10^6 grouped by a mark of at most 4 bytes, with no branch on the
    // number: a mix of lengths made each test of it a coin toss. Both groups are stored
    // whole and the end is moved past the ones that count.
    void PutBelowAMillion(std::uint32_t number, std::string_view mark) {
        const std::uint32_t high = number / 1000;
        const std::uint32_t low = number - high * 1000;
        const std::uint32_t lead = LeadingDigits[high != 0 ? high : low];
        std::memcpy(At, &lead, 4);
        char* const afterLead = At + (lead >> 24);
        At = afterLead;
        Put(mark);
        std::memcpy(At, &DigitTriples[3 * low], 4);
        At = high != 0 ? At + 3 : afterLead;
    }
    void Repeat(char c, std::size_t count) {
        std::memset(At, c, count);
        At += count;
    }
    char* End() const { return At; }

private:
    char* At;
};
