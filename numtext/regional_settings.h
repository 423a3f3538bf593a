// The regional settings that every number text follows.
//
// The record is an explicit input: the application owns the one record of the
// run (and re-reads it when the system's settings change), and every conversion
// takes the settings it follows as an argument, at the moment of each call.
//
// Texts are UTF-8. "One character" means one code point, which may take
// several bytes (the Ukrainian group mark is U+202F, three bytes).
//
// On Linux, UserRegionalSettings takes the five fields from the user's locale as the
// environment names it (LC_ALL, LC_NUMERIC, LC_MONETARY, LANG): the decimal
// and group marks from LC_NUMERIC, the currency symbol and its placement from
// LC_MONETARY, converted to UTF-8 from the locale's character set where that is
// another one. It never changes the process's own locale and never fails:
// every field has a fall-back (decimal mark '.', group mark ',', empty symbol,
// patterns 0), taken when the locale cannot be loaded, leaves the value
// unspecified, or gives a value that does not fit the field. An empty decimal
// point also falls back to '.'; an empty thousands separator means no group
// mark.
//
// On Windows it queries the locale of the calling thread (GetThreadLocale) for
// LOCALE_SDECIMAL, LOCALE_STHOUSAND, LOCALE_SCURRENCY, LOCALE_ICURRENCY and
// LOCALE_INEGCURR, in their wide form, converted to UTF-8 (the narrow query
// would give '?' for a symbol such as U+20B4 that the ANSI code page lacks):
// each mark read into room for one character and its NUL (longer: the
// fall-back; an empty group mark: none; an empty decimal mark: '.'), the
// symbol into room for 256 characters (longer: empty), the patterns as whole
// numbers kept in 8 bits (no whole number: 0).
#pragma once

#include <cstdint>
#include <string>

struct TRegionalSettings {
    std::string DecimalMark;               // exactly one character, never empty
    std::string GroupMark;                 // one character, or empty for none
    std::string CurrencySymbol;            // 0..255 characters
    std::uint8_t PositiveCurrencyPattern;  // 0..3, above 3 counts as 3
    std::uint8_t NegativeCurrencyPattern;  // 0..15, above 15 counts as 15
};

// The marks a field falls back to on both systems.
inline const std::string DecimalMarkFallBack = ".";
inline const std::string GroupMarkFallBack = ",";

// The settings of the named locale (on Linux as newlocale understands it, "" being
// the user's locale from the environment; on Windows a locale name such as
// "uk-UA"), with the fall-backs described above.
TRegionalSettings RegionalSettingsOfLocale(const std::string& localeName);

// The settings of the user's locale: on Linux as the environment names it, on
// Windows the calling thread's locale.
TRegionalSettings UserRegionalSettings();

#ifdef _WIN32
// What a settings change asks for on Windows: the thread's locale set to the
// user's default (SetThreadLocale(LOCALE_USER_DEFAULT)), then read.
TRegionalSettings ReReadUserRegionalSettings();
#endif
