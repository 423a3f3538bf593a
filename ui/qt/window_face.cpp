/*
 * Edits a TrueType file held in a string so that it gives Windows line metrics and glyphs for a
 * few more space characters. WindowFaceData checks the signature, has the bitmap strikes' metrics
 * overwritten in place, then has a new character map appended and the directory entry pointed at
 * it. Both steps find their tables through FindTable and change nothing when one is missing. The
 * big-endian helpers check no bounds, so the length checks ahead of them must cover the furthest
 * byte read.
 */
#include "ui/qt/window_face.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "ui/model/space_like_marks.h"

namespace {

// Big-endian fields of the font file.
std::uint32_t Read16(const std::string& data, std::size_t at) {
    // The casts to unsigned char keep a byte of 0x80 or more from being sign-extended where char
    // is signed: 0x00 0xFF must give 255.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at]) << 8 |
                                      static_cast<unsigned char>(data[at + 1]));
}

std::uint32_t Read32(const std::string& data, std::size_t at) { return Read16(data, at) << 16 | Read16(data, at + 2); }

void Write16(std::string& data, std::size_t at, std::uint32_t value) {
    data[at] = static_cast<char>(value >> 8 & 0xFF);
    data[at + 1] = static_cast<char>(value & 0xFF);
}

void Write32(std::string& data, std::size_t at, std::uint32_t value) {
    Write16(data, at, value >> 16);
    Write16(data, at + 2, value & 0xFFFF);
}

void Append16(std::string& data, std::uint32_t value) {
    data.append(2, '\0');
    Write16(data, data.size() - 2, value);
}

void Append32(std::string& data, std::uint32_t value) {
    data.append(4, '\0');
    Write32(data, data.size() - 4, value);
}

struct TTable {
    std::size_t Record;  // where its entry in the table directory is
    std::size_t Offset;
    std::size_t Length;
};

// The directory starts at byte 12 with 16 bytes an entry: tag, checksum, offset and length, 4
// bytes each. A table whose offset plus length passes the end of the data counts as absent.
std::optional<TTable> FindTable(const std::string& data, const char (&tag)[5]) {
    if (data.size() < 12) return std::nullopt;
    const std::size_t count = Read16(data, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (record + 16 > data.size()) return std::nullopt;
        if (data.compare(record, 4, tag) != 0) continue;
        const TTable table{record, Read32(data, record + 8), Read32(data, record + 12)};
        if (table.Offset + table.Length > data.size()) return std::nullopt;
        return table;
    }
    return std::nullopt;
}

// Adds up big-endian 32-bit words, wrapping on overflow. A last word cut short is filled with
// zeros on the right, so trailing bytes 01 02 count as 0x01020000.
std::uint32_t Checksum(const std::string& data, std::size_t offset, std::size_t length) {
    std::uint32_t sum = 0;
    for (std::size_t at = offset; at < offset + length; at += 4) {
        std::uint32_t word = 0;
        for (std::size_t byte = 0; byte < 4; ++byte) {
            word = word << 8 | (at + byte < offset + length ? static_cast<unsigned char>(data[at + byte]) : 0U);
        }
        sum += word;
    }
    return sum;
}

// Font units to whole pixels, multiplied as double so that the product cannot wrap: 423 units at
// 14 ppem and 2048 units per em are 2.89, so 3. unitsPerEm must not be 0.
int Scaled(std::uint32_t units, std::uint32_t ppem, std::uint32_t unitsPerEm) {
    return static_cast<int>(std::lround(static_cast<double>(units) * ppem / unitsPerEm));
}

// Each bitmap strike's horizontal ascender and descender (signed bytes in its
// bitmapSizeTable) from the Windows metrics.
void SetStrikeLineMetrics(std::string& data) {
    const auto head = FindTable(data, "head");
    const auto os2 = FindTable(data, "OS/2");
    const auto eblc = FindTable(data, "EBLC");
    // These lengths cover the fields read below, the last of them the two bytes at 76 of OS/2.
    if (!head || !os2 || !eblc || head->Length < 20 || os2->Length < 78 || eblc->Length < 8) return;
    const std::uint32_t unitsPerEm = Read16(data, head->Offset + 18);
    const std::uint32_t winAscent = Read16(data, os2->Offset + 74);
    const std::uint32_t winDescent = Read16(data, os2->Offset + 76);
    if (unitsPerEm == 0) return;
    constexpr std::size_t SizeTableLength = 48, HoriAscender = 16, HoriDescender = 17, PpemY = 45;
    const std::size_t strikes = Read32(data, eblc->Offset + 4);
    for (std::size_t i = 0; i < strikes; ++i) {
        const std::size_t sizeTable = eblc->Offset + 8 + SizeTableLength * i;
        if (sizeTable + SizeTableLength > eblc->Offset + eblc->Length) return;
        const std::uint32_t ppem = static_cast<unsigned char>(data[sizeTable + PpemY]);
        data[sizeTable + HoriAscender] = static_cast<char>(Scaled(winAscent, ppem, unitsPerEm));
        // The descender is stored negative, as it lies below the baseline: 2 px become the byte
        // 0xFE.
        data[sizeTable + HoriDescender] = static_cast<char>(-Scaled(winDescent, ppem, unitsPerEm));
    }
    // The table kept its place and length, so only the checksum in its directory entry has to
    // follow.
    Write32(data, eblc->Record + 4, Checksum(data, eblc->Offset, eblc->Length));
}

// The character-to-glyph map of a format 4 subtable.
std::map<std::uint32_t, std::uint32_t> Format4Map(const std::string& data, std::size_t subtable) {
    std::map<std::uint32_t, std::uint32_t> glyphs;
    // The field holds twice the number of segments.
    const std::size_t segments = Read16(data, subtable + 6) / 2;
    // Four parallel arrays of 16-bit values follow the 14-byte header; the extra 2 skips the
    // padding word behind the end codes.
    const std::size_t ends = subtable + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                      rangeOffsets = deltas + 2 * segments;
    if (rangeOffsets + 2 * segments > data.size()) return {};
    for (std::size_t s = 0; s < segments; ++s) {
        const std::uint32_t end = Read16(data, ends + 2 * s), start = Read16(data, starts + 2 * s);
        const std::uint32_t delta = Read16(data, deltas + 2 * s), rangeOffset = Read16(data, rangeOffsets + 2 * s);
        // 0xFFFF closes the segment list and is no character, so it stays out of the map.
        for (std::uint32_t code = start; code <= end && code != 0xFFFF; ++code) {
            std::uint32_t glyph = 0;
            if (rangeOffset == 0) {
                // The sum wraps at 16 bits, which lets a delta lower a code: 0x41 with delta
                // 0xFFE3 gives glyph 0x24.
                glyph = (code + delta) & 0xFFFF;
            } else {
                // The range offset counts bytes from its own place in the array. In segment 0 with
                // offset 4, the character three past the start is read at rangeOffsets + 10.
                const std::size_t at = rangeOffsets + 2 * s + rangeOffset + 2 * (code - start);
                if (at + 2 > data.size()) continue;
                glyph = Read16(data, at);
                // 0 means no glyph and must stay 0; the delta would turn it into a real one.
                if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
            }
            if (glyph != 0) glyphs[code] = glyph;
        }
    }
    return glyphs;
}

// A format 12 subtable: groups of consecutive characters with consecutive glyphs.
std::string Format12(const std::map<std::uint32_t, std::uint32_t>& glyphs) {
    std::string groups;
    std::uint32_t count = 0, first = 0, last = 0, firstGlyph = 0;
    const auto close = [&] {
        Append32(groups, first);
        Append32(groups, last);
        Append32(groups, firstGlyph);
        ++count;
    };
    for (auto it = glyphs.begin(); it != glyphs.end(); ++it) {
        const auto [code, glyph] = *it;
        // A group grows only while code and glyph both rise by one: 65 to 36, 66 to 37 and 67 to
        // 40 make the groups (65, 66, 36) and (67, 67, 40). The map's order keeps the groups
        // ascending, as the format requires.
        if (it != glyphs.begin() && code == last + 1 && glyph == firstGlyph + (code - first)) {
            last = code;
            continue;
        }
        if (it != glyphs.begin()) close();
        first = last = code;
        firstGlyph = glyph;
    }
    if (!glyphs.empty()) close();
    std::string subtable;
    Append16(subtable, 12);
    Append16(subtable, 0);
    // The length counts the 16-byte header as well as the 12 bytes of each group.
    Append32(subtable, static_cast<std::uint32_t>(16 + groups.size()));
    Append32(subtable, 0);
    Append32(subtable, count);
    return subtable + groups;
}


// A new cmap at the end of the file: the old one with a (3, 10) subtable added last,
// which FreeType and Qt prefer, holding the Windows Unicode map and the space-like marks.
void MapSpaceLikeMarks(std::string& data) {
    const auto cmap = FindTable(data, "cmap");
    if (!cmap || cmap->Length < 4) return;
    const std::string old = data.substr(cmap->Offset, cmap->Length);
    const std::size_t records = Read16(old, 2);
    if (4 + 8 * records > old.size()) return;
    std::optional<std::size_t> windowsUnicode;
    for (std::size_t i = 0; i < records; ++i) {
        const std::size_t record = 4 + 8 * i;
        // A face that already has a (3, 10) subtable is left alone, so a second pass over the same
        // data adds nothing.
        if (Read16(old, record) == 3 && Read16(old, record + 2) == 10) return;
        const std::size_t offset = Read32(old, record + 4);
        if (Read16(old, record) == 3 && Read16(old, record + 2) == 1 && offset + 14 <= old.size() &&
            Read16(old, offset) == 4) {
            windowsUnicode = offset;
        }
    }
    if (!windowsUnicode) return;
    std::map<std::uint32_t, std::uint32_t> glyphs = Format4Map(old, *windowsUnicode);
    const auto space = glyphs.find(NoBreakSpace);
    if (space == glyphs.end()) return;
    // emplace keeps the face's own glyph for a mark that has one.
    for (const char16_t mark : SpaceLikeMarks) glyphs.emplace(mark, space->second);

    std::string table;
    Append16(table, 0);
    Append16(table, static_cast<std::uint32_t>(records + 1));
    for (std::size_t i = 0; i < records; ++i) {
        const std::size_t record = 4 + 8 * i;
        table += old.substr(record, 4);
        // The added record makes the list 8 bytes longer and pushes the old subtables back by as
        // much: with 3 records, one at 28 moves to 36.
        Append32(table, Read32(old, record + 4) + 8);
    }
    Append16(table, 3);
    Append16(table, 10);
    Append32(table, static_cast<std::uint32_t>(old.size() + 8));
    table += old.substr(4 + 8 * records);
    table += Format12(glyphs);

    // Tables start at multiples of 4: a size of 1002 gets 2 zero bytes, one of 1004 none.
    data.append((4 - data.size() % 4) % 4, '\0');
    const std::size_t offset = data.size();
    data += table;
    // The entry now leads to the new table. The old one stays in the file unused, so no other
    // table moves and their offsets still hold.
    Write32(data, cmap->Record + 4, Checksum(data, offset, table.size()));
    Write32(data, cmap->Record + 8, static_cast<std::uint32_t>(offset));
    Write32(data, cmap->Record + 12, static_cast<std::uint32_t>(table.size()));
}

}  // namespace

std::optional<TFaceMetrics> FaceMetricsOf(const std::string& trueTypeData) {
    const auto head = FindTable(trueTypeData, "head");
    const auto os2 = FindTable(trueTypeData, "OS/2");
    if (!head || !os2 || head->Length < 20 || os2->Length < 78) return std::nullopt;
    const TFaceMetrics metrics = {static_cast<int>(Read16(trueTypeData, head->Offset + 18)),
                                  static_cast<int>(Read16(trueTypeData, os2->Offset + 74)),
                                  static_cast<int>(Read16(trueTypeData, os2->Offset + 76))};
    if (metrics.UnitsPerEm == 0) return std::nullopt;
    return metrics;
}

std::string WindowFaceData(std::string trueTypeData) {
    // The size is checked before the signature is read. Data with another signature, a font
    // collection's for one, goes back as it came.
    if (trueTypeData.size() < 12 || Read32(trueTypeData, 0) != 0x00010000) return trueTypeData;
    SetStrikeLineMetrics(trueTypeData);
    MapSpaceLikeMarks(trueTypeData);
    return trueTypeData;
}
