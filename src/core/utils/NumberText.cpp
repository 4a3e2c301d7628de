/*
 * Writes numbers as text through std::to_chars, so the program's locale does not affect the
 * digits, and reads text back through the engine's number reader. Whole doubles and amounts in
 * hundredths end in the integer overloads.
 */
#include "core/utils/NumberText.h"

#include <charconv>
#include <cmath>

#include "engine/text/CharClass.h"
#include "engine/text/NumberLiteral.h"

std::string numberToText(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // A whole value below 10^14 is written as its integer, as the general form writes it; the
    // integer's conversion is many times quicker. The sign of a zero is kept.
    if (value > -1e14 && value < 1e14 && value == std::trunc(value) && !(value == 0 && std::signbit(value))) {
        return numberToText(static_cast<int64_t>(value));
    }
    // Fourteen digits hide the usual binary noise: 0.1 + 0.2 comes out as "0.3". Sign, point,
    // digits and exponent together stay far below 64 bytes.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 14);
    return std::string(buf, res.ptr);
}

std::string numberToText(int64_t value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string numberToText(uint64_t value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string hundredthsToText(int64_t hundredths) {
    // Unsigned magnitude: the lowest int64 has no positive counterpart.
    const bool negative = hundredths < 0;
    // Negating after the cast is defined for the lowest value too, and gives 2^63.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
    std::string out = negative ? "-" : "";
    out += numberToText(magnitude / 100);
    const uint64_t cents = magnitude % 100;
    if (cents != 0) {
        out += '.';
        // The tens digit is written even when it is 0, so 605 gives "6.05", while 650 drops its
        // last zero and gives "6.5".
        out += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) {
            out += static_cast<char>('0' + cents % 10);
        }
    }
    return out;
}

std::optional<double> textToNumber(std::string_view text) {
    while (!text.empty() && engine::text::isAsciiBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && engine::text::isAsciiBlank(text.back())) {
        text.remove_suffix(1);
    }
    return engine::text::readNumber(text, {.plusSign = true, .bareFraction = true});
}
