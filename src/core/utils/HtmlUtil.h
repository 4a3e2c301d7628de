#pragma once
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Builders of the rich-text label's markup. They put their arguments in as given: text that
// comes from players or the server goes through `escape` first, so that it shows as written
// and cannot open a link or a colour of its own.
namespace HtmlUtil {

// "<font color = 'c'>text</font>"; the text alone for no colour, "" or "#".
std::string color(std::string_view text, std::optional<std::string_view> colour);
// The same tag whatever the colour text, empty included.
std::string colorTag(std::string_view text, std::string_view colour);
// "<font font-size = 'n'>text</font>".
std::string size(std::string_view text, double fontSize);
// "<font underline = 'true'>text</font>".
std::string u(std::string_view text);
// A touchable span that reports `value` to the window when touched. The value is escaped, as
// it sits inside a quoted attribute; the colour is left out for no colour, "" or "#".
std::string touchLink(std::string_view text, std::string_view value,
                      std::optional<std::string_view> colour = std::nullopt, bool underline = false);
template <class T>
    requires(!std::same_as<T, bool>)
std::string touchLink(std::string_view, std::string_view, std::optional<std::string_view>, T)
= delete;
// An inline image of an image set: "set.image".
std::string img(std::string_view imageRef);
std::string imgSize(std::string_view imageRef, double width, double height);
// The text with every character that markup reads as syntax written as its entity.
std::string escape(std::string_view outsideText);

// Appending forms, for a renderer that writes one text: the same markup as the builders above.
// A text is markup as above, or a callable `void(std::string& out)` that appends it; a link
// value comes in pieces, each escaped as it is added.
void appendEscaped(std::string& out, std::string_view outsideText);
template <class Ref>
void appendImgSize(std::string& out, const Ref& imageRef, double width, double height);
template <class Text>
void appendColor(std::string& out, const Text& text, std::optional<std::string_view> colour);
template <class Text>
void appendTouchLink(std::string& out, const Text& text, std::initializer_list<std::string_view> value,
                     std::optional<std::string_view> colour, bool underline);

namespace detail {
bool hasColour(std::optional<std::string_view> colour);
void openColor(std::string& out, std::string_view colour);
void openTouchLink(std::string& out, std::initializer_list<std::string_view> value,
                   std::optional<std::string_view> colour, bool underline);
inline constexpr std::string_view kFontEnd = "</font>";
inline constexpr std::string_view kImgOpen = "<img src = '";
// The rest of an image tag after its source.
void closeImgSize(std::string& out, double width, double height);
template <class Text>
void appendText(std::string& out, const Text& text) {
    if constexpr (std::is_invocable_v<const Text&, std::string&>) {
        text(out);
    } else {
        out += std::string_view(text);
    }
}
} // namespace detail

template <class Ref>
void appendImgSize(std::string& out, const Ref& imageRef, double width, double height) {
    out += detail::kImgOpen;
    detail::appendText(out, imageRef);
    detail::closeImgSize(out, width, height);
}

template <class Text>
void appendColor(std::string& out, const Text& text, std::optional<std::string_view> colour) {
    if (!detail::hasColour(colour)) {
        detail::appendText(out, text);
        return;
    }
    detail::openColor(out, *colour);
    detail::appendText(out, text);
    out += detail::kFontEnd;
}

template <class Text>
void appendTouchLink(std::string& out, const Text& text, std::initializer_list<std::string_view> value,
                     std::optional<std::string_view> colour, bool underline) {
    detail::openTouchLink(out, value, colour, underline);
    detail::appendText(out, text);
    out += detail::kFontEnd;
}

} // namespace HtmlUtil
