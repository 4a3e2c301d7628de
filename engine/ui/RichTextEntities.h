#pragma once
#include <array>
#include <string>
#include <string_view>

namespace engine {

// The entities of the rich-text markup. Text that comes from outside (player names, chat
// lines) is escaped with these before it is put into markup, and the rich-text label turns
// them back into their characters; anything else starting with '&' stays as written.
struct RichTextEntity {
    std::string_view name; // with '&' and ';'
    char ch;
};

inline constexpr std::array<RichTextEntity, 7> kRichTextEntities{{
    {"&lb;", '['},
    {"&rb;", ']'},
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&amp;", '&'},
    {"&apos;", '\''},
    {"&quot;", '"'},
}};

// The place + 1 in kRichTextEntities of the entity that writes a byte; 0 for a byte that needs none.
inline constexpr std::array<unsigned char, 256> kRichTextEntityOfByte = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t k = 0; k < kRichTextEntities.size(); ++k) {
        table[static_cast<unsigned char>(kRichTextEntities[k].ch)] = static_cast<unsigned char>(k + 1);
    }
    return table;
}();

// The entity that writes `c`, or empty when `c` needs none.
inline constexpr std::string_view richTextEntityFor(char c) {
    const unsigned char k = kRichTextEntityOfByte[static_cast<unsigned char>(c)];
    return k == 0 ? std::string_view() : kRichTextEntities[k - 1].name;
}

// Appends the text with every character that the markup would read as syntax escaped; the
// runs between those characters are copied whole.
inline void appendEscapedRichText(std::string& out, std::string_view text) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char k = kRichTextEntityOfByte[static_cast<unsigned char>(text[i])];
        if (k != 0) {
            out.append(text.data() + run, i - run);
            out += kRichTextEntities[k - 1].name;
            run = i + 1;
        }
    }
    out.append(text.data() + run, text.size() - run);
}

// Escapes every character that the markup would read as syntax.
inline std::string escapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendEscapedRichText(out, text);
    return out;
}

// The length of the entity at the start of `text` and its character; 0 when none starts there.
inline std::size_t matchRichTextEntity(std::string_view text, char& ch) {
    for (const auto& e : kRichTextEntities) {
        if (text.starts_with(e.name)) {
            ch = e.ch;
            return e.name.size();
        }
    }
    return 0;
}

// Turns every entity back into its character; unknown ones stay literal.
inline std::string decodeRichTextEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char ch = 0;
        std::size_t n = text[i] == '&' ? matchRichTextEntity(text.substr(i), ch) : 0;
        if (n > 0) {
            out += ch;
            i += n;
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace engine
