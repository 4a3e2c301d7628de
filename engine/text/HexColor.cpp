/*
 * Turns a colour text into a Color4F: one pass gathers six digit values, then each pair becomes a
 * channel.
 */
#include "engine/text/HexColor.h"

#include "engine/text/CharClass.h"

namespace engine::text {

std::optional<Color4F> readHexColor(std::string_view text, HashMarks marks) {
    if (marks == HashMarks::Leading && !text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    int digits[6];
    int taken = 0;
    for (char c : text) {
        // Tested before the character is read, so a seventh one can neither overrun digits nor
        // make the text fail.
        if (taken == 6) {
            break;
        }
        if (marks == HashMarks::Anywhere && c == '#') {
            continue;
        }
        digits[taken] = hexDigitValue(c);
        if (digits[taken] < 0) {
            return std::nullopt;
        }
        ++taken;
    }
    if (taken < 6) {
        return std::nullopt;
    }
    // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    auto channel = [&](int k) { return float(digits[k] * 16 + digits[k + 1]) / 255.0f; };
    return Color4F{channel(0), channel(2), channel(4), 1};
}

} // namespace engine::text
