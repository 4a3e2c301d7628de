#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color4F.h"

namespace engine {
class TextColored;
}

// The colour vocabulary of the game. A colour text is "#" and six hexadecimal digits (red,
// green, blue); the conversions also take the digits without "#" and a number whose
// hexadecimal form gives them. Every colour made here is opaque.
namespace Color {

inline constexpr engine::Color4F BLACK{0, 0, 0, 1};
inline constexpr std::string_view BLACK_STR = "#000000";
inline constexpr engine::Color4F WHITE{1, 1, 1, 1};
inline constexpr std::string_view WHITE_STR = "#ffffff";
inline constexpr engine::Color4F RED{1, 0, 0, 1};
inline constexpr std::string_view RED_STR = "#ff0000";
inline constexpr engine::Color4F YELLOW{1, 1, 0, 1};
inline constexpr std::string_view YELLOW_STR = "#ffff00";

struct RGB {
    float r = 1;
    float g = 1;
    float b = 1;
    bool operator==(const RGB&) const = default;
};

// Each hexadecimal pair divided by 255; digits beyond the sixth are ignored. A text that does
// not give six hexadecimal digits once "#" is removed, or a negative number, gives white and
// a log line.
RGB convertToRGB(std::string_view colourText);
RGB convertToRGB(int64_t colourNumber);
engine::Color4F convertToColor(std::string_view colourText);
engine::Color4F convertToColor(int64_t colourNumber);

// Item qualities (`PropsConst::ColorType`); any other value is white.
engine::Color4F getPropsColor(int64_t quality);
std::string_view getPropsColorStr(int64_t quality);
// The darker colour of item links inside chat messages.
std::string_view getPropsLinkColorStr(int64_t quality);

engine::Color4F getEnoughGreen();
std::string_view getEnoughGreenStr();
std::string_view getChatViewGreenStr();
engine::Color4F getCurrencyEnough();
std::string_view getCurrencyEnoughStr();
engine::Color4F getNotEnoughRed();
std::string_view getNotEnoughRedStr();
engine::Color4F getCurrencyNotEnough();
std::string_view getCurrencyNotEnougStr();
engine::Color4F getTextNormalGray();
engine::Color4F getTextWhite();

// Sets the label's text colour from a colour text, at full opacity.
void setLabelColor(engine::TextColored& label, std::string_view colourText);

// "<font color = 'c'>text</font>" with no check of the colour.
std::string getColorHtml(std::string_view colour, std::string_view text);

} // namespace Color
