#include "engine/ui/Label.h"

#include <algorithm>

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

void Label::onSizeChanged() {
    if (mWrap && !mInLayout) {
        relayout();
    }
}

void Label::relayout() {
    double wrapWidth = mWrap ? getSize().width : 0;
    mLines = text::layoutLines(mText, mFontSize, wrapWidth);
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
