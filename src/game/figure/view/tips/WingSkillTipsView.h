#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/figure/view/tips/GrowSkillTipsView.h"

namespace engine {
class Button;
}

// The wing skill's tip: the growth-line skill tip with the button that activates the skill
// or raises it. The button shows for a skill raised by hand: "activate" at level 0 once the
// advance level opens it, "level up" below the maximum; a level-up short of its items opens
// the item's tip with where to get it.
class WingSkillTipsView : public GrowSkillTipsView {
public:
    GAME_VIEW(WingSkillTipsView, GrowSkillTipsView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::WingSkill;
    static constexpr const char* UI_FILENAME = "ui/tips/wingSkillTips.ui";
    static constexpr int64_t kActivateText = 202019, kLvUpText = 2405;
    enum class Action { None, Activate, LvUp };

    using GrowSkillTipsView::GrowSkillTipsView;
    void configUI() override;
    void active(const ViewArgs& args) override { GrowSkillTipsView::active(args); }
    bool deactive() override { return GrowSkillTipsView::deactive(); }
    void bindAllEvents() override;

    Action getAction() const { return mAction; }

protected:
    bool setData(const ViewArgs& args) override;

private:
    void onBtn();

    std::shared_ptr<engine::Button> mBtn;
    int64_t mSkillId = 0;
    Action mAction = Action::None;
};
