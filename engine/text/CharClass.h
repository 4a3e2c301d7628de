#pragma once
#include <string_view>

// ASCII character classes, whatever the C locale says about other bytes.
namespace engine::text {

constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Space, tab, line feed, carriage return, form feed and vertical tab.
constexpr bool isAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// 0-15 for a hexadecimal digit of either case, else -1.
constexpr int hexDigitValue(char c) {
    if (isAsciiDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A name of the table texts: a letter or '_', then letters, digits and '_'.
constexpr bool isIdentStart(char c) { return isAsciiLetter(c) || c == '_'; }
constexpr bool isIdentChar(char c) { return isIdentStart(c) || isAsciiDigit(c); }
constexpr bool isIdentifier(std::string_view s) {
    if (s.empty() || !isIdentStart(s.front())) {
        return false;
    }
    for (char c : s) {
        if (!isIdentChar(c)) {
            return false;
        }
    }
    return true;
}

} // namespace engine::text
