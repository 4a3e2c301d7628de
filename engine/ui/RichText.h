#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

// How the lines of a text element sit in the label's width.
enum class TextAlign { Left, Center, Right };

// One run of parsed rich text: text in one style, an inline image or a line break.
struct RichRun {
    enum class Type { Text, Image, LineBreak };
    Type type = Type::Text;
    TextAlign align = TextAlign::Left; // of the line the run starts
    std::string text;                  // Text: the characters, entities decoded
    std::optional<Color4F> color;      // absent: the label's text colour
    std::optional<double> fontSize;    // absent: the label's font size
    bool underline = false;
    bool touch = false; // a touchable span; `value` is what a tap reports
    std::string value;
    std::string image;           // Image: the picture reference
    std::optional<double> width; // Image: the size asked for
    std::optional<double> height;
    bool operator==(const RichRun&) const = default;
};

// Parses the label markup:
//   <font color='#rrggbb' font-size='n' underline='true' touch='true' value='v'> ... </font>
//     (single or double quotes, or none around a bare word of letters, digits, "-" and "_";
//     blanks around "=" allowed, nesting allowed, other attributes ignored);
//   <img src='set.image' width='w' height='h' color='#rrggbb'/>;
//   <text align = center> ... </text> (left, center or right; nesting allowed) for the lines
//     it starts;
//   <br/> and "\n" for a line break;
//   [rrggbb] ... [-] for a colour span; brackets around anything else are literal text;
//   the entities of RichTextEntities.h.
// Markup that does not parse stays literal text; a stray closing tag is dropped.
std::vector<RichRun> parseRichText(std::string_view markup);

} // namespace engine
