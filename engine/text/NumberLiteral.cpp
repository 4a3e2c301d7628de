/*
 * Finds a decimal literal by its shape first and converts it afterwards. scanNumber only measures
 * how far the literal reaches and notes whether it is whole; realValue and wholeValue turn such a
 * piece into a value with from_chars, which does not depend on the locale. readNumber and
 * readWholeNumber chain the two steps and demand that the literal fill the text. Failure comes
 * back as an empty result, not as an exception.
 */
#include "engine/text/NumberLiteral.h"

#include <charconv>

#include "engine/text/CharClass.h"

namespace engine::text {

namespace {

// from_chars takes a '-' but no '+'.
std::string_view withoutPlus(std::string_view literal) {
    if (!literal.empty() && literal.front() == '+') {
        literal.remove_prefix(1);
    }
    return literal;
}

size_t digitsAt(std::string_view s, size_t i) {
    size_t from = i;
    while (i < s.size() && isAsciiDigit(s[i])) {
        ++i;
    }
    return i - from;
}

} // namespace

NumberLiteral scanNumber(std::string_view s, NumberSyntax syntax) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || (syntax.plusSign && s[i] == '+'))) {
        ++i;
    }
    size_t intDigits = digitsAt(s, i);
    i += intDigits;
    // "-.5" ends here unless bareFraction is set.
    if (intDigits == 0 && !syntax.bareFraction) {
        return {};
    }
    bool whole = true;
    size_t fracDigits = 0;
    // The point counts even with no digit after it: "5." is taken whole, with fracDigits 0, and is
    // no longer a whole literal.
    if (i < s.size() && s[i] == '.') {
        whole = false;
        fracDigits = digitsAt(s, i + 1);
        i += 1 + fracDigits;
    }
    // Reached with bareFraction set, by a lone "." or "-" for instance.
    if (intDigits + fracDigits == 0) {
        return {};
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        whole = false;
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            ++j;
        }
        size_t expDigits = digitsAt(s, j);
        if (expDigits == 0) {
            return {};
        }
        i = j + expDigits;
    }
    return {s.substr(0, i), whole};
}

std::optional<double> realValue(std::string_view literal) {
    literal = withoutPlus(literal);
    double v = 0;
    auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != literal.data() + literal.size()) {
        return std::nullopt;
    }
    return v;
}

std::optional<int64_t> wholeValue(std::string_view literal) {
    literal = withoutPlus(literal);
    int64_t v = 0;
    // from_chars stops at the first character it can't use, so "1.5" leaves end at the point and
    // the comparison below turns it down.
    auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), v);
    if (ec != std::errc() || end != literal.data() + literal.size()) {
        return std::nullopt;
    }
    return v;
}

std::optional<double> readNumber(std::string_view s, NumberSyntax syntax) {
    NumberLiteral lit = scanNumber(s, syntax);
    // A shorter literal means something follows it: "12px" scans as "12", 2 characters of 4.
    if (lit.text.empty() || lit.text.size() != s.size()) {
        return std::nullopt;
    }
    return realValue(lit.text);
}

WholeNumber readWholeNumber(std::string_view s, int64_t lo, int64_t hi) {
    const std::string quoted(s);
    const NumberLiteral lit = scanNumber(s, {.plusSign = true});
    if (lit.text.empty() || lit.text.size() != s.size()) {
        return {.value = std::nullopt, .wrong = "not a number: " + quoted};
    }
    if (!lit.whole) {
        return {.value = std::nullopt, .wrong = "not a whole number: " + quoted};
    }
    const std::optional<int64_t> v = wholeValue(lit.text);
    // A literal too long for 64 bits has no value to compare, so it is tested first and gets the
    // same range message.
    if (!v || *v < lo || *v > hi) {
        return {.value = std::nullopt,
                .wrong = "out of range " + std::to_string(lo) + "-" + std::to_string(hi) + ": " + quoted};
    }
    return {.value = v, .wrong = {}};
}

} // namespace engine::text
