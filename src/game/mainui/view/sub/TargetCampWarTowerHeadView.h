#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/mainui/view/sub/TargetBossHeadView.h"

namespace engine {
class RichLabel;
}

// The head of a faction-war tower: the boss gauge, and the players at the tower with the
// damage dealt, asked for once a second while the head is open.
class TargetCampWarTowerHeadView : public TargetBossHeadView {
public:
    GAME_VIEW(TargetCampWarTowerHeadView, TargetBossHeadView);
    static constexpr std::string_view kModuleName = "TargetCampWarTowerHeadView";
    static constexpr const char* UI_FILENAME = "ui/main/targetCampWarTowerHead.ui";

    using TargetBossHeadView::TargetBossHeadView;
    void configUI() override;
    void active(const ViewArgs& args) override { TargetBossHeadView::active(args); }
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void setData(const std::shared_ptr<LivethingVo>& vo) override;

private:
    void onTimerCallBackHandler();
    void onHurtBackHandler(const int64_t& id, const int64_t& count, const int64_t& damage);

    std::shared_ptr<engine::RichLabel> mLabNum;
    std::shared_ptr<engine::RichLabel> mLabHurt;
    int64_t mGetHurtTimer = 0;
};
