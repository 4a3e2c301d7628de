#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/UISystem.h"

namespace engine {

void Label::setText(std::string text) {
    mText = std::move(text);
    relayout();
}

void Label::setFontSize(double size) {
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
    if (mWrap && !mInLayout) {
        relayout();
    }
}

void Label::relayout() {
    double wrapWidth = mWrap ? getSize().width : 0;
    text::layoutLines(mLines, mText, mFontSize, wrapWidth);
    double widest = 0;
    for (const text::Line& l : mLines) {
        widest = std::max(widest, l.width);
    }
    mContent = {widest, static_cast<double>(mLines.size()) * text::lineHeight(mFontSize)};
    mInLayout = true;
    setSize(mWrap ? Size{getSize().width, mContent.height} : mContent);
    mInLayout = false;
}

} // namespace engine
