/*
 * Counts the units since the last break and stops at the first run over the limit.
 */
#include "ui/model/unbreakable_run.h"

namespace {

// A no-break space is not listed, so it lengthens a run.
bool IsBreak(char16_t unit) {
    switch (unit) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\r':
    case u'-':
    case u'\u200B':
    case u'\u2028':
    case u'\u2029': return true;
    default: return false;
    }
}

}  // namespace

bool HoldsAnUnbreakableRun(std::u16string_view text) {
    std::size_t run = 0;
    for (const char16_t unit : text) {
        run = IsBreak(unit) ? 0 : run + 1;
        if (run > LongestWordWrappedRun) return true;
    }
    return false;
}
