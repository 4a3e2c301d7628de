#include "core/utils/HtmlUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

namespace {
// How much longer a byte's entity is than the byte; 0 for a byte written as it is.
constexpr std::array<unsigned char, 256> kEntityGrowth = [] {
    std::array<unsigned char, 256> table{};
    for (const engine::RichTextEntity& e : engine::kRichTextEntities) {
        table[static_cast<unsigned char>(e.ch)] = static_cast<unsigned char>(e.name.size() - 1);
    }
    return table;
}();
// The entities padded to eight bytes, so that each is written with one fixed-size copy.
constexpr size_t kPadded = 8;
constexpr std::array<std::array<char, kPadded>, engine::kRichTextEntities.size()> kPaddedEntities = [] {
    std::array<std::array<char, kPadded>, engine::kRichTextEntities.size()> table{};
    for (size_t k = 0; k < engine::kRichTextEntities.size(); ++k) {
        const std::string_view name = engine::kRichTextEntities[k].name;
        for (size_t i = 0; i < name.size(); ++i) {
            table[k][i] = name[i];
        }
    }
    return table;
}();
constexpr size_t kLongestEntity = [] {
    size_t longest = 1;
    for (const engine::RichTextEntity& e : engine::kRichTextEntities) {
        longest = std::max(longest, e.name.size());
    }
    return longest;
}();
static_assert([] {
    for (const engine::RichTextEntity& e : engine::kRichTextEntities) {
        if (e.name.size() > kPadded) {
            return false;
        }
    }
    return true;
}());
} // namespace

namespace {
// The stack buffer of a short escaped text or a link's opening tag.
constexpr size_t kBuffer = 512;

// Writes the text escaped from `p` on; answers where it ends. The room must hold the text's
// escaped form and the padding of its last entity.
char* writeEscaped(char* p, std::string_view text) {
    for (char c : text) {
        const unsigned char k = engine::kRichTextEntityOfByte[static_cast<unsigned char>(c)];
        if (k == 0) {
            *p++ = c;
        } else {
            std::memcpy(p, kPaddedEntities[k - 1].data(), kPadded);
            p += engine::kRichTextEntities[k - 1].name.size();
        }
    }
    return p;
}
} // namespace

void appendEscaped(std::string& out, std::string_view outsideText) {
    // Up to the first syntax byte the text is copied whole (most texts have none). The rest is
    // escaped into a buffer on the stack and appended once, where appending as it goes would
    // take two appends for every syntax byte (the run before it and its entity); a rest too
    // long for the buffer is measured and written in place.
    size_t first = 0;
    // Bytes of characters beyond ASCII are never syntax: eight of them at a time.
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    for (uint64_t word = 0; first + 8 <= outsideText.size(); first += 8) {
        std::memcpy(&word, outsideText.data() + first, 8);
        if ((word & kHigh) != kHigh) {
            break;
        }
    }
    while (first < outsideText.size() && kEntityGrowth[static_cast<unsigned char>(outsideText[first])] == 0) {
        ++first;
    }
    out.append(outsideText.data(), first);
    const std::string_view rest = outsideText.substr(first);
    if (rest.empty()) {
        return;
    }
    if (rest.size() * kLongestEntity + kPadded <= kBuffer) {
        char buffer[kBuffer];
        out.append(buffer, static_cast<size_t>(writeEscaped(buffer, rest) - buffer));
        return;
    }
    size_t size = rest.size();
    for (char c : rest) {
        size += kEntityGrowth[static_cast<unsigned char>(c)];
    }
    const size_t at = out.size();
    out.resize(at + size + kPadded);
    writeEscaped(out.data() + at, rest);
    out.resize(at + size);
}

void detail::openTouchLink(std::string& out, std::initializer_list<std::string_view> value,
                           std::optional<std::string_view> colour, bool underline) {
    constexpr std::string_view kOpen = "<font touch = 'true' value = '";
    // The value's closing quote goes with what follows it.
    constexpr std::string_view kColour = "' color = '";
    constexpr std::string_view kUnderlined = "' underline = 'true'>";
    constexpr std::string_view kClose = "'>";
    const bool coloured = hasColour(colour);
    size_t room = kOpen.size() + kPadded + kColour.size() + kUnderlined.size() + (coloured ? colour->size() : 0);
    for (std::string_view piece : value) {
        room += piece.size() * kLongestEntity;
    }
    if (room > kBuffer) {
        out += kOpen;
        for (std::string_view piece : value) {
            appendEscaped(out, piece);
        }
        if (coloured) {
            out += kColour;
            out += *colour;
        }
        out += underline ? kUnderlined : kClose;
        return;
    }
    // The whole opening tag is written on the stack and appended once.
    char buffer[kBuffer];
    const auto put = [](char* p, std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        return p + text.size();
    };
    char* p = put(buffer, kOpen);
    for (std::string_view piece : value) {
        p = writeEscaped(p, piece);
    }
    if (coloured) {
        p = put(p, kColour);
        p = put(p, *colour);
    }
    p = put(p, underline ? kUnderlined : kClose);
    out.append(buffer, static_cast<size_t>(p - buffer));
}

} // namespace HtmlUtil
