#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Decimal number literals: "[-] digits [. [digits]] [(e|E) [+|-] digits]", no blanks inside.
namespace engine::text {

// What a literal may hold beyond that.
struct NumberSyntax {
    bool plusSign = false;     // "+5" as well as "-5"
    bool bareFraction = false; // ".5" and "-.5": no digit before the point
};

struct NumberLiteral {
    std::string_view text; // empty: no literal starts there
    bool whole = false;    // neither a point nor an exponent
};

// The literal at the start of `s`, as long as it goes. No digit at all, or an exponent mark
// without digits, gives none.
NumberLiteral scanNumber(std::string_view s, NumberSyntax syntax);

// The value of a scanned literal, correctly rounded; nothing out of a double's range (too
// large, or so small that only zero is left).
std::optional<double> realValue(std::string_view literal);
// The value of a whole literal; nothing beyond 64 bits.
std::optional<int64_t> wholeValue(std::string_view literal);

// A text that is one literal and nothing else, as a double; anything else gives nothing.
std::optional<double> readNumber(std::string_view s, NumberSyntax syntax);

// A whole number a person gives (an option's value, a script's count): a text that is one whole
// literal ("+" allowed) within [lo, hi].
struct WholeNumber {
    std::optional<int64_t> value;
    // Without a value, what is wrong, the text quoted: "not a number: ten", "not a whole
    // number: 1.9", "out of range 0-65535: 70000".
    std::string wrong;
};
WholeNumber readWholeNumber(std::string_view s, int64_t lo, int64_t hi);

} // namespace engine::text
