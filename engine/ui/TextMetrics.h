#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/text/Utf8.h"

// The one rule by which text is measured, since nothing is drawn:
//   - characters are those of forEachChar (Utf8.h);
//   - a one-byte character is 1 unit wide, any other 2; a unit is half the font size;
//   - a line is 1.25 times the font size high;
//   - "\n" breaks a line; with a wrap width above 0 a line also breaks before the character
//     that would make it wider than the wrap width (a line always takes one character).
namespace engine::text {

inline int charUnits(std::string_view ch) { return ch.size() == 1 ? 1 : 2; }
inline double charWidth(std::string_view ch, double fontSize) { return charUnits(ch) * fontSize / 2; }
inline double lineHeight(double fontSize) { return 1.25 * fontSize; }

// The first n characters.
std::string firstChars(std::string_view s, size_t n);

struct Line {
    std::string text;
    double width = 0;
};
// The lines of a plain text; an empty text has none.
std::vector<Line> layoutLines(std::string_view s, double fontSize, double wrapWidth);
// The same into a list kept by the caller, whose storage is reused: a label rewritten every
// second allocates nothing for a text no longer than the one before.
void layoutLines(std::vector<Line>& out, std::string_view s, double fontSize, double wrapWidth);
// The widest line by the number of lines times the line height.
Size measure(std::string_view s, double fontSize, double wrapWidth);

} // namespace engine::text
