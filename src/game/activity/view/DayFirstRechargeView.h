#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"

namespace engine {
class GridView;
}
class TodayMoneyVo;

// The daily first-recharge window: two tiers unlocked by today's recharged amount, the
// rewards of the selected one, the amount still missing, and one button that claims the tier
// or leads to the recharge page.
class DayFirstRechargeView : public View {
public:
    GAME_VIEW(DayFirstRechargeView, View);
    static constexpr std::string_view kModuleName = "DayFirstRechargeView";
    static constexpr const char* UI_FILENAME = "ui/activity/everyDayRecharge.ui";
    static constexpr int64_t kCount = 2;
    static constexpr int64_t kClaimedText = 11501;
    static constexpr int64_t kTabText = 202007;

    // The state of a tier: claimed, reachable (amount reached, not claimed) or other.
    enum class TierState { Claimed, Reachable, Short };
    static TierState tierState(bool claimed, int64_t need, int64_t today);
    // The first tier not claimed; when all are, the selected one, else tier 1.
    static int64_t autoTier(bool claimed1, bool claimed2, int64_t selected);
    // The main button's background and caption.
    struct ButtonLook {
        std::string background;
        std::string caption;
    };
    static ButtonLook buttonLook(TierState state);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Only when the tier differs from the selected one or `force`.
    void setTab(int64_t tier, bool force);
    int64_t getSelected() const { return mSelected; }

private:
    const TodayMoneyVo* tierVo(int64_t tier) const;
    void initView(bool force);
    void updateBtnRecharge();
    void updateAward();
    void updateRedPoint();
    void onFilled();
    void onRedPoint();
    void onRechargeClick();
    void onItemEnter(size_t index, const engine::Widget::Ptr& cell);

    std::shared_ptr<engine::GridView> mGv;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    int64_t mSelected = 0;
    double mListX = 0;
    bool mSlideIn = true;
    bool mClaimed = false;
};
