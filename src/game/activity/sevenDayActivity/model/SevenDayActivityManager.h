#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityVo.h"

// The seven-day event, as far as the server has reported it: the current record, the event
// day, one red point per tab, the HUD icon and menu red point, and the sub-function gate of
// the function-id links.
class SevenDayActivityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SevenDayActivityManager";
    // The language texts it shows.
    static constexpr int64_t kOrderOpenedText = 200008;

    explicit SevenDayActivityManager(AppContext& ctx) : Model(ctx) {}
    struct LocalEvent {
        // A tab's red point changed: the tab type.
        static constexpr EventName<int64_t> THING_TIP_CHANGE{"THING_TIP_CHANGE"};
        // A tab asks to claim a cumulative-recharge reward: its id.
        static constexpr EventName<int64_t> REQ_GET_RECHARGE_AWARD{"REQ_GET_RECHARGE_AWARD"};
        // A new record has been stored.
        static constexpr EventName<> ACTIVITY_UPDATE{"ACTIVITY_UPDATE"};
    };

    // A new record, replacing the held one whole.
    void setSevenDayActivityInfo(const SevenDayActivityProtocol::SC_SEVEN_DAY_ACTIVITY& msg);
    // The update packets; each changes what is held (nothing without a record or its panel)
    // and raises its global event in any case.
    void updateSevenDayActivityInfo(int gift30State, int giftFreeState, int64_t refreshTime,
                                    std::vector<SevenDayGiftRecord> chargeGiftInfo);
    void updateSevenDayTaskGiftInfo(const std::optional<SevenDayTaskRecord>& taskRecord);
    void updateSevenDayProgressGiftInfo(const std::vector<SevenDayProgressGiftRecord>& list);
    void setSevenDayTaskFreeGiftInfo(int state);
    // `giftInfo` absent keeps the reward list as it is.
    void parseSevenDayTodayRechargeUpdateMsg(int64_t totalCharge,
                                             const std::optional<std::vector<SevenDayRechargeRecord>>& giftInfo);
    void setSevenDayTaskProgressInfo(int64_t progress);
    void updateSevenDayActivityOrderInfo(int orderState, int specialWeaponTakeState,
                                         std::vector<SevenDayOrderBuyRecord> orderGift,
                                         std::vector<SevenDayOrderStageRecord> giftInfo);

    // The current event record, or none.
    const SevenDayActivityVo* getSevenDayActivityInfo() const {
        return mSevenDayActivityInfo ? &*mSevenDayActivityInfo : nullptr;
    }
    // Whole 24-hour periods begun since the start, on the server clock: 0 at the start itself,
    // 1 up to 86400 seconds after it, not clamped; 0 without a record.
    int64_t getNowDay() const;

    // The HUD icon and, through the red points, the HUD menu red point.
    void checkMainMenuShow();
    void checkThingTip();
    void checkTaskThingTip();
    void checkGiftThingTip();
    void checkRechargeThingTip();
    void checkOrderThingTip();

    std::vector<SevenDayTaskRecord> getSevenDayTaskListByDay(int64_t day) const;
    // A claimable task of the day, whatever the event day is.
    bool getSevenDayTaskRedStateByDay(int64_t day) const;
    bool getProgressGiftRedPoint() const;
    void setThingTipState(int64_t tabType, bool state);
    bool getThingTipState(std::optional<int64_t> tabType) const;
    bool getTabShowByType(int64_t tabType) const;
    void reqGetRechargeAwardById(int64_t id);

    // The sub-function gate: a record with a non-zero id is held and the id is among its
    // sub-functions, or is the event's own function id.
    bool getIsOpenByFuncId(int64_t functionId) const;

    // Forgets the record and every red point; the HUD keeps its icon and red point.
    void resetData();
    void reset() override { resetData(); }

private:
    void updateMainMenuRedPoint();

    std::optional<SevenDayActivityVo> mSevenDayActivityInfo;
    std::map<int64_t, bool> mThingTipDicByType;
};
