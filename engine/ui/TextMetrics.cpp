#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine::text {

std::string firstChars(std::string_view s, size_t n) {
    std::string out;
    size_t taken = 0;
    forEachChar(s, [&](std::string_view ch) {
        if (taken == n) {
            return false;
        }
        out += ch;
        ++taken;
        return true;
    });
    return out;
}

std::vector<Line> layoutLines(std::string_view s, double fontSize, double wrapWidth) {
    std::vector<Line> lines;
    if (s.empty()) {
        return lines;
    }
    lines.emplace_back();
    forEachChar(s, [&](std::string_view ch) {
        if (ch == "\n") {
            lines.emplace_back();
            return;
        }
        double w = charWidth(ch, fontSize);
        if (wrapWidth > 0 && !lines.back().text.empty() && lines.back().width + w > wrapWidth) {
            lines.emplace_back();
        }
        lines.back().text += ch;
        lines.back().width += w;
    });
    return lines;
}

Size measure(std::string_view s, double fontSize, double wrapWidth) {
    // The lines of `layoutLines`, walked without keeping them.
    if (s.empty()) {
        return {0, 0};
    }
    double widest = 0;
    double width = 0;
    bool lineHasText = false;
    size_t lines = 1;
    const auto newLine = [&] {
        widest = std::max(widest, width);
        width = 0;
        lineHasText = false;
        ++lines;
    };
    forEachChar(s, [&](std::string_view ch) {
        if (ch == "\n") {
            newLine();
            return;
        }
        double w = charWidth(ch, fontSize);
        if (wrapWidth > 0 && lineHasText && width + w > wrapWidth) {
            newLine();
        }
        width += w;
        lineHasText = lineHasText || !ch.empty();
    });
    widest = std::max(widest, width);
    return {widest, static_cast<double>(lines) * lineHeight(fontSize)};
}

} // namespace engine::text
