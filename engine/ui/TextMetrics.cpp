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
    layoutLines(lines, s, fontSize, wrapWidth);
    return lines;
}

void layoutLines(std::vector<Line>& lines, std::string_view s, double fontSize, double wrapWidth) {
    size_t used = 0;
    const auto newLine = [&] {
        if (used == lines.size()) {
            lines.emplace_back();
        } else {
            lines[used].text.clear();
            lines[used].width = 0;
        }
        ++used;
    };
    if (!s.empty()) {
        newLine();
        forEachChar(s, [&](std::string_view ch) {
            if (ch == "\n") {
                newLine();
                return;
            }
            double w = charWidth(ch, fontSize);
            Line* line = &lines[used - 1];
            if (wrapWidth > 0 && !line->text.empty() && line->width + w > wrapWidth) {
                newLine();
                line = &lines[used - 1];
            }
            line->text += ch;
            line->width += w;
        });
    }
    lines.resize(used);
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
