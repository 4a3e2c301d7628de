/*
 * Cuts text into characters with forEachChar, breaks it into lines and sizes it. layoutLines keeps
 * the lines, while measure walks by the same break rule and keeps only widths and a count. A
 * change to the rule in one must be made in the other, or a text's size stops matching its lines.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine::text {

std::string firstChars(std::string_view s, size_t n) {
    std::string out;
    size_t taken = 0;
    forEachChar(s, [&](std::string_view ch) {
        // Counted before the append, so n of 0 gives an empty string.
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
    // A line's characters are copied a run at a time: the bytes between two skipped ones, or
    // between two breaks, are contiguous in the text.
    size_t used = 0;
    const char* runBegin = nullptr;
    const char* runEnd = nullptr;
    const auto flush = [&] {
        if (runBegin != runEnd) {
            lines[used - 1].text.append(runBegin, runEnd);
        }
        runBegin = runEnd = nullptr;
    };
    const auto newLine = [&] {
        // The pending run belongs to the line being left, so it is flushed before `used` moves on.
        if (used > 0) {
            flush();
        }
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
        bool lineHasText = false;
        forEachChar(s, [&](std::string_view ch) {
            if (ch == "\n") {
                newLine();
                lineHasText = false;
                return;
            }
            double w = charWidth(ch, fontSize);
            // At size 20 and wrap width 30, "abcd" takes 10 a character: "abc" fills the line, and
            // "d" would make 40, so it opens the next.
            if (wrapWidth > 0 && lineHasText && lines[used - 1].width + w > wrapWidth) {
                newLine();
            }
            Line& line = lines[used - 1];
            // After a break runEnd is null, and after skipped bytes it falls short of this
            // character; both start a new run.
            if (runEnd != ch.data()) {
                flush();
                runBegin = ch.data();
            }
            runEnd = ch.data() + ch.size();
            line.width += w;
            lineHasText = true;
        });
        flush();
    }
    // Drops the lines left from a longer text; an empty text leaves none.
    lines.resize(used);
}

Size measure(std::string_view s, double fontSize, double wrapWidth) {
    // The lines of `layoutLines`, walked without keeping them.
    if (s.empty()) {
        return {0, 0};
    }
    // One line of one-byte characters, the common case of numbers and times: each byte is a
    // character one unit wide.
    bool plain = true;
    for (char c : s) {
        plain &= static_cast<unsigned char>(c) < 0x80 && c != '\n';
    }
    if (plain) {
        // "12:30" at size 20 is 50 wide and 25 high.
        const double width = static_cast<double>(s.size()) * fontSize / 2;
        if (wrapWidth <= 0 || width <= wrapWidth) {
            return {width, lineHeight(fontSize)};
        }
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
    // No break follows the last line, so its width is compared here.
    widest = std::max(widest, width);
    return {widest, static_cast<double>(lines) * lineHeight(fontSize)};
}

} // namespace engine::text
