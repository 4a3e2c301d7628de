/*
 * Swaps link texts for numbered placeholders, numbering them by the map's sorted order and not by
 * their position in the message.
 */
#include "game/chat/model/LinkPlaceholders.h"

PlaceholderText replaceLinksWithPlaceholders(std::string text, const LinkHelp::PackList& linkMap) {
    PlaceholderText out;
    size_t counter = 0;
    for (const auto& [linkText, param] : linkMap) {
        out.params.push_back(param);
        const std::string placeholder = "{" + std::to_string(counter) + "}";
        if (!linkText.empty()) {
            // The search resumes behind the new placeholder, so a link text such as "0" is not
            // found again inside "{0}".
            for (size_t at = text.find(linkText); at != std::string::npos;
                 at = text.find(linkText, at + placeholder.size())) {
                text.replace(at, linkText.size(), placeholder);
            }
        }
        ++counter;
    }
    out.text = std::move(text);
    return out;
}
