/*
 * Keeps a label's size in step with its text. Changes to the text, font size or wrapping go
 * through relayout(), which measures at once but only marks the lines stale; getLines() breaks
 * them on the next request.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/UISystem.h"

namespace engine {

void Label::setText(std::string text) {
    mText = std::move(text);
    relayout();
}

void Label::setFontSize(double size) {
    // Zero, negative and NaN sizes fall back to the default.
    mFontSize = size > 0 ? size : kDefaultFontSize;
    relayout();
}

void Label::setWrapping(bool wrap) {
    mWrap = wrap;
    relayout();
}

void Label::adjustLayout() {
    if (!mAdaptToStyle) {
        mStyleSource = getSize();
        return;
    }
    double size = mFontSize;
    if (uiSystem()) {
        if (std::optional<double> styled = uiSystem()->getFontStyleSize(mFontName)) {
            size = *styled;
        }
    }
    mStyleSource = text::measure(mText, size, 0);
}

void Label::onSizeChanged() {
    // relayout() itself sets the size, and without the mInLayout test that would start another
    // relayout from within.
    if (mWrap && !mInLayout) {
        relayout();
    }
}

void Label::relayout() {
    mContent = text::measure(mText, mFontSize, mWrap ? getSize().width : 0);
    mLinesStale = true;
    mInLayout = true;
    setSize(mWrap ? Size{getSize().width, mContent.height} : mContent);
    mInLayout = false;
}

const std::vector<text::Line>& Label::getLines() const {
    if (mLinesStale) {
        // The wrap width the content was measured at: a wrapping label keeps its width.
        text::layoutLines(mLines, mText, mFontSize, mWrap ? getSize().width : 0);
        mLinesStale = false;
    }
    return mLines;
}

} // namespace engine
