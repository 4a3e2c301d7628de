#pragma once
#include <cstdint>
#include <optional>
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

} // namespace engine::text
