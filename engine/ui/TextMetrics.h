#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

// The one rule by which text is measured, since nothing is drawn:
//   - a character begins at a lead byte (0x00-0x7F or 0xC2-0xF4) and takes every following
//     0x80-0xBF byte; other bytes belong to no character and are skipped;
//   - a one-byte character is 1 unit wide, any other 2; a unit is half the font size;
//   - a line is 1.25 times the font size high;
//   - "\n" breaks a line; with a wrap width above 0 a line also breaks before the character
//     that would make it wider than the wrap width (a line always takes one character).
namespace engine::text {

// Calls f(bytes of one character) for every character in order.
template <class F>
void forEachChar(std::string_view s, F&& f) {
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b >= 0x80 && (b < 0xC2 || b > 0xF4)) {
            ++i; // a stray byte
            continue;
        }
        size_t j = i + 1;
        while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) {
            ++j;
        }
        f(s.substr(i, j - i));
        i = j;
    }
}

inline int charUnits(std::string_view ch) { return ch.size() == 1 ? 1 : 2; }
inline double charWidth(std::string_view ch, double fontSize) { return charUnits(ch) * fontSize / 2; }
inline double lineHeight(double fontSize) { return 1.25 * fontSize; }

size_t countChars(std::string_view s);
// The first n characters.
std::string firstChars(std::string_view s, size_t n);

struct Line {
    std::string text;
    double width = 0;
};
// The lines of a plain text; an empty text has none.
std::vector<Line> layoutLines(std::string_view s, double fontSize, double wrapWidth);
// The widest line by the number of lines times the line height.
Size measure(std::string_view s, double fontSize, double wrapWidth);

} // namespace engine::text
