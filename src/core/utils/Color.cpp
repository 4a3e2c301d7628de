#include "core/utils/Color.h"

#include <array>

#include "core/common/ScriptError.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/ItemQuality.h"
#include "engine/text/HexColor.h"
#include "engine/ui/TextColored.h"

namespace Color {
namespace {

struct QualityColours {
    int64_t quality;
    std::string_view text;
    std::string_view link;
};

const std::array<QualityColours, 6> kQualities{{
    {ItemQuality::WHITE, "#ffffff", "#ffffff"},
    {ItemQuality::GREEN, "#74fd54", "#1e7c04"},
    {ItemQuality::BLUE, "#4ffdff", "#0f5b90"},
    {ItemQuality::PURPLE, "#f372ff", "#a422a9"},
    {ItemQuality::ORANGE, "#ff8604", "#cb4d00"},
    {ItemQuality::RED, "#ff3333", "#de0000"},
}};

const QualityColours* findQuality(int64_t quality) {
    for (const auto& q : kQualities) {
        if (q.quality == quality) {
            return &q;
        }
    }
    return nullptr;
}

engine::Color4F opaque(RGB c) { return {c.r, c.g, c.b, 1}; }

} // namespace

RGB convertToRGB(std::string_view colourText) {
    std::optional<engine::Color4F> c = engine::text::readHexColor(colourText, engine::text::HashMarks::Anywhere);
    if (!c) {
        log_warn("colour text without six hexadecimal digits, white instead:", colourText);
        return {};
    }
    return {c->r, c->g, c->b};
}

RGB convertToRGB(int64_t colourNumber) {
    if (colourNumber < 0) {
        log_warn("negative colour number, white instead:", colourNumber);
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string digits;
    for (int64_t n = colourNumber; n > 0; n /= 16) {
        digits.insert(digits.begin(), kHex[n % 16]);
    }
    if (digits.size() < 6) {
        digits.insert(0, 6 - digits.size(), '0');
    }
    return convertToRGB(digits);
}

engine::Color4F convertToColor(std::string_view colourText) { return opaque(convertToRGB(colourText)); }

engine::Color4F convertToColor(int64_t colourNumber) { return opaque(convertToRGB(colourNumber)); }

engine::Color4F getPropsColor(int64_t quality) { return convertToColor(getPropsColorStr(quality)); }

std::string_view getPropsColorStr(int64_t quality) {
    const QualityColours* q = findQuality(quality);
    return q ? q->text : WHITE_STR;
}

std::string_view getPropsLinkColorStr(int64_t quality) {
    const QualityColours* q = findQuality(quality);
    return q ? q->link : WHITE_STR;
}

engine::Color4F getEnoughGreen() { return convertToColor(getEnoughGreenStr()); }
std::string_view getEnoughGreenStr() { return "#74fd54"; }
std::string_view getChatViewGreenStr() { return "#1e7c04"; }
engine::Color4F getCurrencyEnough() { return convertToColor(getCurrencyEnoughStr()); }
std::string_view getCurrencyEnoughStr() { return "#f1d593"; }
engine::Color4F getNotEnoughRed() { return convertToColor(getNotEnoughRedStr()); }
std::string_view getNotEnoughRedStr() { return "#ff3333"; }
engine::Color4F getCurrencyNotEnough() { return convertToColor(getCurrencyNotEnougStr()); }
std::string_view getCurrencyNotEnougStr() { return "#ff5f5f"; }
engine::Color4F getTextNormalGray() { return convertToColor("b3b2bf"); }
engine::Color4F getTextWhite() { return convertToColor("ffffff"); }

std::string getColorHtml(std::string_view colour, std::string_view text) { return HtmlUtil::colorTag(text, colour); }

void setLabelColor(engine::TextColored& label, std::string_view colourText) {
    label.setTextColor(convertToColor(colourText));
}

} // namespace Color
