#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// The entities of rich-text markup: the one table that both the label's parser and the
// escaping of outside text read, so what one writes the other reads back as the character.
// An entity is "&" + name + ";". Any other "&" sequence is plain text.
struct RichTextEntity {
    char character;
    std::string_view text; // with "&" and ";"
};

inline constexpr std::array<RichTextEntity, 6> kRichTextEntities{{
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'&', "&amp;"},
    {'\'', "&apos;"},
    {'[', "&lb;"},
    {']', "&rb;"},
}};

// The entity that writes the character literally, or nothing when it needs none.
constexpr std::optional<std::string_view> richTextEntityFor(char c) {
    for (const auto& e : kRichTextEntities) {
        if (e.character == c) {
            return e.text;
        }
    }
    return std::nullopt;
}

struct DecodedEntity {
    char character;
    std::size_t length; // bytes of the entity in the text
};

// The entity that starts the text, when the text starts with one.
constexpr std::optional<DecodedEntity> decodeRichTextEntity(std::string_view text) {
    for (const auto& e : kRichTextEntities) {
        if (text.starts_with(e.text)) {
            return DecodedEntity{e.character, e.text.size()};
        }
    }
    return std::nullopt;
}

} // namespace engine
