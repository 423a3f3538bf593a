// The settings read from glibc's locales.
#include "numtext/regional_settings.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <optional>

#include "numtext/currency_pattern.h"

namespace {

constexpr std::size_t MaximumSymbolCharacters = 255;

std::size_t CodePointCount(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::optional<std::string> ToUtf8(const std::string& text, const std::string& characterSet) {
    const iconv_t converter = iconv_open("UTF-8", characterSet.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string input = text;
    std::string output(text.size() * 4, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    output.resize(output.size() - outLeft);
    return output;
}

// One locale category, loaded on its own so the process's locale stays untouched.
class TLocaleCategory {
public:
    // characterSetItem names the category's own character set (a category may come
    // from another locale than LC_CTYPE).
    TLocaleCategory(int categoryMask, nl_item characterSetItem, const std::string& name)
        : Locale(newlocale(categoryMask, name.c_str(), static_cast<locale_t>(nullptr))),
          CharacterSetItem(characterSetItem) {}
    ~TLocaleCategory() {
        if (Locale != nullptr) freelocale(Locale);
    }
    TLocaleCategory(const TLocaleCategory&) = delete;
    TLocaleCategory& operator=(const TLocaleCategory&) = delete;

    bool Loaded() const { return Locale != nullptr; }
    // The text in UTF-8, converted from the locale's own character set where that is
    // another one (uk_UA is KOI8-U); none when it cannot be converted.
    std::optional<std::string> Text(nl_item item) const {
        const std::string text = nl_langinfo_l(item, Locale);
        const std::string characterSet = nl_langinfo_l(CharacterSetItem, Locale);
        if (characterSet == "UTF-8" || text.empty()) return text;
        return ToUtf8(text, characterSet);
    }
    // The small numbers of LC_MONETARY; CHAR_MAX means the locale leaves them unspecified.
    int Number(nl_item item) const { return static_cast<unsigned char>(nl_langinfo_l(item, Locale)[0]); }

private:
    locale_t Locale;
    nl_item CharacterSetItem;
};

// A one-character field: one character gives it; more than one is a failed query.
std::string OneCharacter(const std::optional<std::string>& value, const std::string& fallBack) {
    return value && CodePointCount(*value) == 1 ? *value : fallBack;
}

std::uint8_t PositivePattern(const TLocaleCategory& monetary) {
    return PositiveCurrencyPatternOf(monetary.Number(P_CS_PRECEDES), monetary.Number(P_SEP_BY_SPACE));
}

std::uint8_t NegativePattern(const TLocaleCategory& monetary) {
    return NegativeCurrencyPatternOf(monetary.Number(N_CS_PRECEDES), monetary.Number(N_SEP_BY_SPACE),
                                     monetary.Number(N_SIGN_POSN));
}

}  // namespace

TRegionalSettings RegionalSettingsOfLocale(const std::string& localeName) {
    TRegionalSettings settings{DecimalMarkFallBack, GroupMarkFallBack, "", 0, 0};

    const TLocaleCategory numeric(LC_NUMERIC_MASK, _NL_NUMERIC_CODESET, localeName);
    if (numeric.Loaded()) {
        settings.DecimalMark = OneCharacter(numeric.Text(RADIXCHAR), DecimalMarkFallBack);
        const std::optional<std::string> group = numeric.Text(THOUSEP);
        settings.GroupMark = group && group->empty() ? "" : OneCharacter(group, GroupMarkFallBack);
    }

    const TLocaleCategory monetary(LC_MONETARY_MASK, _NL_MONETARY_CODESET, localeName);
    if (monetary.Loaded()) {
        const std::optional<std::string> symbol = monetary.Text(CURRENCY_SYMBOL);
        if (symbol && CodePointCount(*symbol) <= MaximumSymbolCharacters) settings.CurrencySymbol = *symbol;
        settings.PositiveCurrencyPattern = PositivePattern(monetary);
        settings.NegativeCurrencyPattern = NegativePattern(monetary);
    }
    return settings;
}

TRegionalSettings UserRegionalSettings() { return RegionalSettingsOfLocale(""); }
