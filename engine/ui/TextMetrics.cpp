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
    std::vector<Line> lines = layoutLines(s, fontSize, wrapWidth);
    double widest = 0;
    for (const Line& l : lines) {
        widest = std::max(widest, l.width);
    }
    return {widest, static_cast<double>(lines.size()) * lineHeight(fontSize)};
}

} // namespace engine::text
