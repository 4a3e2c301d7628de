#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace engine::text {

// How the bytes of a text group into characters.
enum class Utf8Split {
    // A character begins at a lead byte (0x00-0x7F or 0xC2-0xF4) and takes every 0x80-0xBF
    // byte right after it, however many; any other byte belongs to no character and is
    // skipped. The rule text is measured, counted and cut by.
    LeadAndFollowers,
    // Each step takes as many bytes as its first byte announces, whatever they are: 1 below
    // 0x80, 2 below 0xE0, 3 below 0xF0, else 4; cut at the end of the text. A zero byte or
    // one of 0xF8 or more ends the walk. The word counter's rule, which looks only at leads.
    LeadLength,
};

constexpr bool isUtf8Lead(unsigned char b) { return b <= 0x7F || (b >= 0xC2 && b <= 0xF4); }
constexpr bool isUtf8Follower(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// Calls f with each character, in order, as a view into the text. An f that answers bool
// stops the walk by answering false.
template <class F>
void forEachChar(std::string_view s, F&& f, Utf8Split split = Utf8Split::LeadAndFollowers) {
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t end = 0;
        if (split == Utf8Split::LeadAndFollowers) {
            if (!isUtf8Lead(b)) {
                ++i;
                continue;
            }
            end = i + 1;
            while (end < s.size() && isUtf8Follower(static_cast<unsigned char>(s[end]))) {
                ++end;
            }
        } else {
            if (b == 0 || b >= 0xF8) {
                return;
            }
            size_t step = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            end = std::min(i + step, s.size());
        }
        std::string_view ch = s.substr(i, end - i);
        if constexpr (std::is_same_v<std::invoke_result_t<F&, std::string_view>, bool>) {
            if (!f(ch)) {
                return;
            }
        } else {
            f(ch);
        }
        i = end;
    }
}

inline size_t countChars(std::string_view s, Utf8Split split = Utf8Split::LeadAndFollowers) {
    size_t n = 0;
    forEachChar(
        s, [&](std::string_view) { ++n; }, split);
    return n;
}

} // namespace engine::text
