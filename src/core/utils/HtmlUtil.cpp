#include "core/utils/HtmlUtil.h"

#include "core/utils/NumberText.h"
#include "engine/ui/RichTextEntities.h"

namespace HtmlUtil {

namespace detail {

bool hasColour(std::optional<std::string_view> colour) { return colour && !colour->empty() && *colour != "#"; }

void openColor(std::string& out, std::string_view colour) {
    out += "<font color = '";
    out += colour;
    out += "'>";
}

void openTouchLink(std::string& out, std::initializer_list<std::string_view> value,
                   std::optional<std::string_view> colour, bool underline) {
    out += "<font touch = 'true' value = '";
    for (std::string_view piece : value) {
        appendEscaped(out, piece);
    }
    out += "'";
    if (hasColour(colour)) {
        out += " color = '";
        out += *colour;
        out += "'";
    }
    if (underline) {
        out += " underline = 'true'";
    }
    out += ">";
}

} // namespace detail

std::string color(std::string_view text, std::optional<std::string_view> colour) {
    return detail::hasColour(colour) ? colorTag(text, *colour) : std::string(text);
}

std::string colorTag(std::string_view text, std::string_view colour) {
    std::string out;
    detail::openColor(out, colour);
    out += text;
    out += detail::kFontEnd;
    return out;
}

std::string size(std::string_view text, double fontSize) {
    std::string out = "<font font-size = '";
    out += numberToText(fontSize);
    out += "'>";
    out += text;
    out += "</font>";
    return out;
}

std::string u(std::string_view text) {
    std::string out = "<font underline = 'true'>";
    out += text;
    out += "</font>";
    return out;
}

std::string touchLink(std::string_view text, std::string_view value, std::optional<std::string_view> colour,
                      bool underline) {
    std::string out;
    appendTouchLink(out, text, {value}, colour, underline);
    return out;
}

std::string img(std::string_view imageRef) {
    std::string out = "<img src = '";
    out += imageRef;
    out += "' color = '#ffffff'/>";
    return out;
}

void detail::closeImgSize(std::string& out, double width, double height) {
    out += "' width = '";
    out += numberToText(width);
    out += "' height = '";
    out += numberToText(height);
    out += "' color = '#ffffff'/>";
}

std::string imgSize(std::string_view imageRef, double width, double height) {
    std::string out;
    appendImgSize(out, imageRef, width, height);
    return out;
}

std::string escape(std::string_view outsideText) { return engine::escapeRichText(outsideText); }

void appendEscaped(std::string& out, std::string_view outsideText) { engine::appendEscapedRichText(out, outsideText); }

} // namespace HtmlUtil
