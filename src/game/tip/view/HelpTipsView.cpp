/*
 * Turns a list of texts into rich-text paragraphs stacked in a scroll view. setData removes the
 * old paragraphs, resolves each text, clones the template for it and measures its height to place
 * the next. The paragraphs are kept in a list, which closing the view uses to take them out of the
 * scroll view again.
 */
#include "game/tip/view/HelpTipsView.h"

#include <algorithm>
#include <cstdint>

#include "core/utils/LanguageUtil.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"

namespace {

// "10900" is the language text of that id; any other text is shown as it is.
std::string resolve(const std::string& text) {
    // Eighteen digits fit in 64 bits, so `std::stoll` cannot overflow on what passes. A text such
    // as "12a", or a longer run of digits, is shown as written.
    const bool digits = !text.empty() && text.size() <= 18 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? LanguageUtil::getLanguage(std::stoll(text)) : text;
}

} // namespace

void HelpTipsView::configUI() {
    TipsBaseView::configUI();
    mSvContent = getWidget<engine::ScrollView>("svContent");
    mTemplateText = getWidget<engine::RichLabel>("templateText");
    mTemplateText->setVisible(false);
}

void HelpTipsView::active(const ViewArgs& args) { TipsBaseView::active(args); }

bool HelpTipsView::deactive() {
    const bool was = TipsBaseView::deactive();
    for (const auto& paragraph : mParagraphs) {
        paragraph->removeFromParent();
    }
    mParagraphs.clear();
    return was;
}

bool HelpTipsView::setData(const ViewArgs& args) {
    for (const auto& paragraph : mParagraphs) {
        paragraph->removeFromParent();
    }
    mParagraphs.clear();
    const auto* texts = args.find<std::vector<std::string>>(1);
    if (!texts || texts->empty()) {
        return false;
    }
    const double width = mSvContent->getSize().width;
    double y = 0;
    for (const std::string& text : *texts) {
        auto paragraph = std::static_pointer_cast<engine::RichLabel>(mTemplateText->clone());
        paragraph->setVisible(true);
        // The width is set before the text and the height is read back from the content
        // afterwards, so each paragraph is as tall as its own text.
        paragraph->setSize({width, 0});
        paragraph->setText(resolve(text));
        paragraph->setSize({width, paragraph->getContentSize().height});
        paragraph->setAnchorPoint({0, 0});
        paragraph->setPosition({0, y});
        y += paragraph->getSize().height + kParagraphGap;
        mSvContent->addChild(paragraph);
        mParagraphs.push_back(std::move(paragraph));
    }
    // The last paragraph added a gap with nothing after it: heights 30 and 50 bring y to 96, and
    // the content is 88.
    const double content = std::max(0.0, y - kParagraphGap);
    // Never less than the view's own height, so short help still fills the panel.
    mSvContent->setInnerContainerSize({width, std::max(content, mSvContent->getSize().height)});
    mSvContent->jumpToTop();
    return true;
}

std::vector<std::string> HelpTipsView::getShownTexts() const {
    std::vector<std::string> shown;
    for (const auto& paragraph : mParagraphs) {
        shown.push_back(paragraph->getText());
    }
    return shown;
}

bool HelpTipsView::isScrollable() const { return mSvContent->getContentHeight() > mSvContent->getVisibleHeight(); }
