#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRechargeVo.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayCountdown.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayRewardGridTab.h"

// The cumulative-recharge tab: the rewards of the event's recharge total, each claimed once
// earned or leading to a recharge offer until then; the countdown to the end of the event.
class WeaponRechargeTab : public SevenDayRewardGridTab {
public:
    GAME_VIEW(WeaponRechargeTab, SevenDayRewardGridTab);
    static constexpr std::string_view kModuleName = "WeaponRechargeTab";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/weaponRechargeTab.ui";
    static constexpr const char* kCanGetEffect = "effect/bin/ui/interface/bazhu/fx_ui_bazhu_word_saoguang_001.effect";

    using SevenDayRewardGridTab::SevenDayRewardGridTab;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;

    const std::vector<SevenDayActivityRechargeVo>& getShownRewards() const { return mRewards; }
    const SevenDayCountdown& getCountdown() const { return mCountdown; }
    // The progress text of a reward not earned yet: full-width parentheses around total/need.
    static std::string progressText(double total, double need);

protected:
    const char* gridName() const override { return "gvItem"; }
    void onRowEnter(size_t index, const engine::Widget::Ptr& row) override;

private:
    void readRewards();
    void onRewardClick(const SevenDayActivityRechargeVo& reward);

    SevenDayCountdown mCountdown;
    std::vector<SevenDayActivityRechargeVo> mRewards;
    double mTotal = 0;
};
