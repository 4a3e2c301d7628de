#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"

// The help panel of a window's help button: one rich-text paragraph per text of the list (a
// language id given as its digits is looked up), stacked in a list that scrolls when they pass
// the panel's height.
class HelpTipsView : public TipsBaseView {
public:
    GAME_VIEW(HelpTipsView, TipsBaseView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::HelpTipsView;
    static constexpr const char* UI_FILENAME = "ui/tips/helpTips.ui";
    static constexpr double kParagraphGap = 8;

    using TipsBaseView::TipsBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // The paragraphs shown, as markup.
    std::vector<std::string> getShownTexts() const;
    const std::shared_ptr<engine::ScrollView>& getScroll() const { return mSvContent; }
    // The paragraphs pass the panel's height.
    bool isScrollable() const;

protected:
    bool setData(const ViewArgs& args) override;

private:
    std::shared_ptr<engine::ScrollView> mSvContent;
    std::shared_ptr<engine::RichLabel> mTemplateText;
    std::vector<std::shared_ptr<engine::RichLabel>> mParagraphs;
};
