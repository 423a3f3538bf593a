// The settings read from the Windows locale functions.
#include "numtext/regional_settings.h"

#include "numtext/unicode_text.h"

#include <optional>
#include <windows.h>

namespace {

std::string ToUtf8(const wchar_t* text, int length) {
    if (length <= 0) return {};
    return Utf8FromUtf16({reinterpret_cast<const char16_t*>(text), static_cast<std::size_t>(length)});
}

// The value read into room for `room` characters and the NUL; none when the query fails,
// a value too long for the room included.
template <typename Query>
std::optional<std::string> Value(Query&& query, LCTYPE type, int room) {
    std::wstring buffer(static_cast<std::size_t>(room) + 1, L'\0');
    const int written = query(type, buffer.data(), room + 1);
    if (written <= 0) return std::nullopt;
    return ToUtf8(buffer.data(), written - 1);
}

// A whole number in 8 bits; a text that is no whole number gives 0.
std::uint8_t WholeNumberIn8Bits(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    unsigned value = 0;
    for (const char c : *text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return static_cast<std::uint8_t>(value & 0xFF);
}

template <typename Query>
TRegionalSettings SettingsFrom(Query&& query) {
    TRegionalSettings settings{DecimalMarkFallBack, GroupMarkFallBack, "", 0, 0};
    if (const auto mark = Value(query, LOCALE_SDECIMAL, 1); mark && !mark->empty()) settings.DecimalMark = *mark;
    if (const auto mark = Value(query, LOCALE_STHOUSAND, 1)) settings.GroupMark = *mark;
    if (const auto symbol = Value(query, LOCALE_SCURRENCY, 255)) settings.CurrencySymbol = *symbol;
    settings.PositiveCurrencyPattern = WholeNumberIn8Bits(Value(query, LOCALE_ICURRENCY, 255));
    settings.NegativeCurrencyPattern = WholeNumberIn8Bits(Value(query, LOCALE_INEGCURR, 255));
    return settings;
}

}  // namespace

TRegionalSettings RegionalSettingsOfLocale(const std::string& localeName) {
    const std::wstring name(localeName.begin(), localeName.end());
    if (LocaleNameToLCID(name.c_str(), 0) == 0) return SettingsFrom([](LCTYPE, wchar_t*, int) { return 0; });
    // The locale's own values: for the user's default locale Windows would give the
    // user's overrides instead.
    return SettingsFrom([&](LCTYPE type, wchar_t* buffer, int size) {
        return GetLocaleInfoEx(name.c_str(), type | LOCALE_NOUSEROVERRIDE, buffer, size);
    });
}

TRegionalSettings UserRegionalSettings() {
    const LCID locale = GetThreadLocale();
    return SettingsFrom(
        [locale](LCTYPE type, wchar_t* buffer, int size) { return GetLocaleInfoW(locale, type, buffer, size); });
}

TRegionalSettings ReReadUserRegionalSettings() {
    SetThreadLocale(LOCALE_USER_DEFAULT);
    return UserRegionalSettings();
}
