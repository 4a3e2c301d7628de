#pragma once
#include <memory>
#include <string_view>

#include "game/mainui/view/sub/TargetBossHeadView.h"

// The head of every monster of a treasure-map boss scene: the boss gauge, the name without
// the level, and the faction that has dealt the boss the most damage.
class TargetTreasureMapBossHeadView : public TargetBossHeadView {
public:
    GAME_VIEW(TargetTreasureMapBossHeadView, TargetBossHeadView);
    static constexpr std::string_view kModuleName = "TargetTreasureMapBossHeadView";
    static constexpr const char* UI_FILENAME = "ui/main/targetTreasureMapBossHead.ui";

    using TargetBossHeadView::TargetBossHeadView;
    void configUI() override;
    void active(const ViewArgs& args) override { TargetBossHeadView::active(args); }
    bool deactive() override { return TargetBossHeadView::deactive(); }
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void setData(const std::shared_ptr<LivethingVo>& vo) override;

private:
    void onCampHurtChangeHandler() { updateFirst(); }
    void updateFirst();

    engine::Widget::Ptr mImgFirstBg;
    std::shared_ptr<engine::Label> mLabFirst;
};
