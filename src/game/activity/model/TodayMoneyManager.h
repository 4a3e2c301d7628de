#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/activity/model/vo/TodayMoneyVo.h"

// The daily recharge: today's recharged amount, the tiers of each recharge kind and which
// tiers are claimed today, and the HUD button's attention glow. No packet carries the data
// yet: it holds what is set through its setters.
class TodayMoneyManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TodayMoneyManager";
    enum class RechargeType : int { DayFirst = 1 };
    struct LocalEvent {
        static constexpr EventName<> ICON_EFFECT_CHANGE{"ICON_EFFECT_CHANGE"};
        // The tier id to claim.
        static constexpr EventName<int64_t> REQ_GET_AWARD{"REQ_GET_AWARD"};
        // A tier was claimed.
        static constexpr EventName<> UPDATE_GET_SUCCESS{"UPDATE_GET_SUCCESS"};
        // Today's amount or the tiers changed.
        static constexpr EventName<> UDPATE_TODAYMONEY_INFO{"UDPATE_TODAYMONEY_INFO"};
        static constexpr EventName<> UPDATE_RED_POINT{"UPDATE_RED_POINT"};
    };
    explicit TodayMoneyManager(AppContext& ctx) : Model(ctx) {}

    bool getShowMainIconEffect() const { return mShow; }
    // Sends ICON_EFFECT_CHANGE when the flag changes.
    void setShowMainIconEffect(bool show) {
        if (mShow != show) {
            mShow = show;
            dispatchEvent(LocalEvent::ICON_EFFECT_CHANGE);
        }
    }

    // The tiers of the kind in their order; empty when none were set.
    const std::vector<TodayMoneyVo>& getAwardList(RechargeType type) const;
    int64_t getTodayMoney() const { return mTodayMoney; }
    bool getIsGotById(int64_t id) const { return mGot.count(id) != 0; }
    void reqGetTodayMoneyAwardById(int64_t id) { dispatchEvent(LocalEvent::REQ_GET_AWARD, id); }

    // Each sends UDPATE_TODAYMONEY_INFO and UPDATE_RED_POINT.
    void setAwardList(RechargeType type, std::vector<TodayMoneyVo> tiers);
    void setTodayMoney(int64_t amount);
    // A tier claimed: UPDATE_GET_SUCCESS and UPDATE_RED_POINT.
    void setIsGotById(int64_t id);

    void reset() override;

private:
    bool mShow = false;
    std::map<RechargeType, std::vector<TodayMoneyVo>> mTiers;
    int64_t mTodayMoney = 0;
    std::set<int64_t> mGot;
};
