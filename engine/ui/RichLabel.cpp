/*
 * Parses markup into runs and lays these out as positioned pieces, which hit testing then uses.
 * Pieces refer to runs by index, so replacing the runs must be followed by relayout. Layout takes
 * two passes: the first breaks lines and finds their heights, the second aligns them and sets y,
 * which needs those heights complete.
 */
#include "engine/ui/RichLabel.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"

namespace engine {

void RichLabel::setText(std::string markup) {
    mText = std::move(markup);
    mRuns = parseRichText(mText);
    relayout();
}

void RichLabel::setFontSize(double size) {
    // Zero, negative and NaN sizes fall back to the default.
    mFontSize = size > 0 ? size : kDefaultFontSize;
    relayout();
}

void RichLabel::relayout() {
    mPieces.clear();
    const double wrap = getSize().width;
    struct LineInfo {
        // A line owns the pieces from here up to the next line's firstPiece, so an empty line is
        // one where no piece was added since it opened.
        size_t firstPiece;
        double height;
    };
    std::vector<LineInfo> lines{{0, 0}};
    double x = 0;
    double widest = 0;
    auto newLine = [&] {
        widest = std::max(widest, x);
        lines.push_back({mPieces.size(), 0});
        x = 0;
    };
    auto lineEmpty = [&] { return mPieces.size() == lines.back().firstPiece; };

    for (size_t r = 0; r < mRuns.size(); ++r) {
        const RichRun& run = mRuns[r];
        double fs = run.fontSize.value_or(mFontSize);
        if (run.type == RichRun::Type::LineBreak) {
            // Only an empty line needs a height set here; otherwise its pieces have already given
            // it one.
            if (lineEmpty()) {
                lines.back().height = text::lineHeight(mFontSize);
            }
            newLine();
            continue;
        }
        if (run.type == RichRun::Type::Image) {
            Size s{run.width.value_or(fs), run.height.value_or(fs)};
            // The check for an empty line lets an image wider than the label sit on a line of its
            // own instead of leaving a blank line before it.
            if (wrap > 0 && !lineEmpty() && x + s.width > wrap) {
                newLine();
            }
            mPieces.push_back({r, {}, {x, 0}, s});
            lines.back().height = std::max(lines.back().height, s.height);
            x += s.width;
            continue;
        }
        constexpr size_t kNone = static_cast<size_t>(-1);
        size_t piece = kNone;
        // Text breaks between characters, not words, and each new line starts a new piece of the
        // same run. At width 50 with characters 20 wide, five characters become pieces of 2, 2 and
        // 1.
        text::forEachChar(run.text, [&](std::string_view ch) {
            double w = text::charWidth(ch, fs);
            if (wrap > 0 && !lineEmpty() && x + w > wrap) {
                newLine();
                piece = kNone;
            }
            if (piece == kNone) {
                piece = mPieces.size();
                mPieces.push_back({r, {}, {x, 0}, {0, text::lineHeight(fs)}});
                lines.back().height = std::max(lines.back().height, text::lineHeight(fs));
            }
            mPieces[piece].text += ch;
            mPieces[piece].size.width += w;
            x += w;
        });
    }
    // The last line is not closed by newLine, so its width is counted here.
    widest = std::max(widest, x);
    if (lineEmpty() && lines.size() > 1) {
        lines.pop_back(); // a break at the very end opens no line
    }
    // Place the lines from the top; text pieces fill their line's height. A line sits in the
    // wrapping width (the widest line without one) as its first run asks.
    const double alignWidth = wrap > 0 ? wrap : widest;
    double y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        size_t end = i + 1 < lines.size() ? lines[i + 1].firstPiece : mPieces.size();
        double shift = 0;
        if (end > lines[i].firstPiece) {
            const Piece& last = mPieces[end - 1];
            // With width 200 and a last piece ending at 140, 60 is spare: centring shifts by 30,
            // right alignment by 60. An overwide line has none and stays at the left.
            double spare = std::max(0.0, alignWidth - (last.origin.x + last.size.width));
            TextAlign align = mRuns[mPieces[lines[i].firstPiece].run].align;
            shift = align == TextAlign::Center ? spare / 2 : align == TextAlign::Right ? spare : 0;
        }
        for (size_t p = lines[i].firstPiece; p < end; ++p) {
            mPieces[p].origin.x += shift;
            mPieces[p].origin.y = y;
            // Small text beside a tall image can thus be tapped over the full line height; images
            // keep their own height at the top of the line.
            if (mRuns[mPieces[p].run].type == RichRun::Type::Text) {
                mPieces[p].size.height = lines[i].height;
            }
        }
        y += lines[i].height;
    }
    mContent = {widest, mRuns.empty() ? 0 : y};
}

std::string RichLabel::getPlainText() const {
    std::string out;
    for (const RichRun& r : mRuns) {
        if (r.type == RichRun::Type::Text) {
            out += r.text;
        } else if (r.type == RichRun::Type::LineBreak) {
            out += '\n';
        }
    }
    return out;
}

std::optional<std::string> RichLabel::valueAt(Vector2 local) const {
    for (const Piece& p : mPieces) {
        const RichRun& r = mRuns[p.run];
        // The right and bottom edges are excluded, so a point on the border of two adjoining
        // pieces belongs to only one.
        if (r.touch && local.x >= p.origin.x && local.y >= p.origin.y && local.x < p.origin.x + p.size.width &&
            local.y < p.origin.y + p.size.height) {
            return r.value;
        }
    }
    return std::nullopt;
}

void RichLabel::onClick(const TouchInfo& t) {
    // Pieces are in local space, so the tap is converted first; one outside the touchable spans
    // sends no LinkTouched.
    if (auto v = valueAt(convertFromScreen(t.point))) {
        emit({.name = WidgetEvents::LinkTouched, .point = t.point, .touchId = t.id, .value = *v});
    }
}

} // namespace engine
