/*
 * Lays out decimal digits as text, reading digits d with exponent E as 0.d times 10^E. The
 * exponent form writes its own minus sign, while the plain body leaves sign and symbol to its
 * caller. Neither rounds, so the digits must arrive already rounded.
 */
#include "numtext/number_text_writing.h"

void PutExponentForm(TTextWriter& text, const TDecimalDigits& number, int decimals,
                     const TTextMarks& marks) {
    if (number.Negative) text.Put('-');
    text.Put(number.Digits[0]);
    if (number.Digits.size() > 1) {
        text.Put(marks.Decimal);
        text.Put(number.Digits.View().substr(1));
    }
    text.Put('E');
    std::array<char, 8> exponent{};
    std::size_t length = 0;
    // Gathered last digit first and written backwards below; an exponent of 0 gathers none and
    // shows only the padding zeros.
    for (int e = number.Exponent - 1; e > 0; e /= 10) exponent[length++] = static_cast<char>('0' + e % 10);
    // One to four decimals set the minimum width; 0 or more than 4 give one digit.
    const std::size_t width = std::max<std::size_t>(decimals > 4 ? 0 : static_cast<std::size_t>(decimals), 1);
    if (length < width) text.Repeat('0', width - length);
    while (length > 0) text.Put(exponent[--length]);
}

void PutNumberBody(TTextWriter& text, const TDecimalDigits& number, int decimals, const TTextMarks& marks) {
    const int exponent = number.Exponent;
    const std::string_view digits = number.Digits.View();
    // The digits from `first` to `first + count`, zeros past the last one.
    const auto putDigits = [&](std::size_t first, std::size_t count) {
        const std::size_t present = first < digits.size() ? std::min(count, digits.size() - first) : 0;
        // The start is clamped because substr throws past the end.
        text.Put(digits.substr(first < digits.size() ? first : digits.size(), present));
        text.Repeat('0', count - present);
    };
    if (exponent <= 0) {
        text.Put('0');
    } else {
        const auto whole = static_cast<std::size_t>(exponent);
        // Seven whole digits split 1, 3, 3.
        std::size_t group = whole % 3 == 0 ? 3 : whole % 3;
        putDigits(0, group);
        for (; group < whole; group += 3) {
            text.Put(marks.Group);
            putDigits(group, 3);
        }
    }
    if (decimals > 0) {
        text.Put(marks.Decimal);
        // "12" with E -2 and 4 decimals gives two zeros, then "12": 0,0012.
        const int leadingZeros = exponent < 0 ? std::min(-exponent, decimals) : 0;
        text.Repeat('0', static_cast<std::size_t>(leadingZeros));
        putDigits(exponent > 0 ? static_cast<std::size_t>(exponent) : 0,
                  static_cast<std::size_t>(decimals - leadingZeros));
    }
}
