#pragma once
#include <memory>
#include <string_view>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"

namespace engine {
class Label;
class Picture;
class RichLabel;
} // namespace engine

// The tip of a growth-line skill: the kind text, the name and icon, the effect at level 1, now,
// at the next level and at the maximum, and how to raise and activate it. It shows only the
// data it is opened with (`TipsConst::GrowSkillTipsData`), beside its anchor.
class GrowSkillTipsView : public TipsBaseView {
public:
    GAME_VIEW(GrowSkillTipsView, TipsBaseView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::GrowSkill;
    static constexpr const char* UI_FILENAME = "ui/tips/growSkillTips.ui";

    using TipsBaseView::TipsBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // Places the panel beside its anchor; without one it stays where the base put it.
    void setPosType(TipsConst::SkillTipPosType type);

protected:
    bool setData(const ViewArgs& args) override;

    std::shared_ptr<engine::Label> mLabType;
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Picture> mImgIcon;
    std::shared_ptr<engine::RichLabel> mRlblOneDec;
    std::shared_ptr<engine::RichLabel> mRlblCurDec;
    std::shared_ptr<engine::RichLabel> mRlblNextDec;
    std::shared_ptr<engine::RichLabel> mRlblMaxDec;
    std::shared_ptr<engine::RichLabel> mRlblLvUpDec;
    std::shared_ptr<engine::RichLabel> mRlblActiveDec;
};
