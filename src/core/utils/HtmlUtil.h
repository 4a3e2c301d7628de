#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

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

} // namespace HtmlUtil
