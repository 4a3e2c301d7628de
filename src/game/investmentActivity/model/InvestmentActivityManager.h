#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/investmentActivity/model/vo/InvestmentRecords.h"
#include "game/investmentActivity/model/vo/LayBossInvestMentVo.h"
#include "game/investmentActivity/model/vo/TowerInvestMentVo.h"

// The two investment plans: their table rows, the entries and token the server reports, the
// direct-purchase gift of each plan, and a red-point flag per tab of the investment window
// (`InvestmentActivityConst::TabType`), with the HUD menu point of the window.
class InvestmentActivityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "InvestmentActivityManager";
    static constexpr std::string_view kLayBossConfig = "lay_boss_investment";
    static constexpr std::string_view kTowerBossConfig = "tower_boss_investment";
    struct EventName {
        // Declared for the tabs; the model itself never sends it.
        static constexpr ::EventName<> UPDATE_REDPOINTS{"UPDATE_REDPOINTS"};
    };

    // A plan as last reported: its entries in packet order and its token.
    // The token is set in a constructor: Clang 16 fails to generate code that reads an enum
    // member initialised in the class template itself.
    template <class Entry>
    struct Plan {
        Plan() : hasCard(InvestmentActivityConst::tokenState::notGet) {}
        std::vector<Entry> list;
        InvestmentActivityConst::tokenState hasCard;
    };
    using LayBossPlan = Plan<LayBossInvestMentVo>;
    using TowerBossPlan = Plan<TowerInvestMentVo>;

    // The take state and stage of an entry.
    struct GiftState {
        InvestmentActivityConst::rewardState take = InvestmentActivityConst::rewardState::notGet;
        InvestmentActivityConst::rewardGiftState stage = InvestmentActivityConst::rewardGiftState::notGet;
    };

    explicit InvestmentActivityManager(AppContext& ctx);

    // Rows visible at the role's rebirth level now, in row order.
    std::vector<const LayBossInvestMentBaseVo*> getLayBossConfigList() const;
    std::vector<const TowerInvestMentBaseVo*> getTowerBossConfigList() const;
    // The row of the id; null when there is none.
    const LayBossInvestMentBaseVo* getLayBossConfigById(int64_t id) const;
    const TowerInvestMentBaseVo* getTowerBossConfigById(int64_t id) const;
    // The paid awards of the expedition row; empty without a row.
    std::vector<RewardItem> getLayBossConfigRewardById(int64_t id) const;

    // Replace a plan and check its red point.
    void setLayBossInvestMentInfo(const std::vector<InvestMentEntryRecord>& list, int hasCard);
    void setTowerBossInvestMentInfo(const std::vector<InvestMentEntryRecord>& list, int hasCard);
    // None before the first report.
    const std::optional<LayBossPlan>& getLayBossInvestMentInfo() const { return mLayBossInvestMentInfo; }
    const std::optional<TowerBossPlan>& getTowerBossInvestMentInfo() const { return mTowerBossInvestMentInfo; }
    // An unknown entry: not claimable, nothing taken.
    GiftState getLayBossGiftIsGetStateById(int64_t id) const;
    GiftState getTowerBossGiftIsGetStateById(int64_t id) const;
    // Not held before the first report.
    InvestmentActivityConst::tokenState getLayBossTokenIsActive() const;
    InvestmentActivityConst::tokenState getTowerBossTokenIsActive() const;

    void setLayBossDirectGift(std::vector<DirectGiftRecord> list) { mLayBossDirectGift = std::move(list); }
    void setTowerBossDirectGift(std::vector<DirectGiftRecord> list) { mTowerBossDirectGift = std::move(list); }
    // None before the first gift packet.
    const std::optional<std::vector<DirectGiftRecord>>& getLayBossDirectGift() const { return mLayBossDirectGift; }
    const std::optional<std::vector<DirectGiftRecord>>& getTowerBossDirectGift() const { return mTowerBossDirectGift; }

    // A tab's flag set from outside (the month-card model, for its tab); an unchanged flag
    // does nothing, a changed one reruns the menu red point.
    void setThingTipState(int64_t tabType, bool state);
    // Recompute one plan's tab flag, then the menu red point; nothing before its first report.
    void checkLayThingTip();
    void checkTowerThingTip();
    // The menu red point of the window: any tab flag, while the window's function is open.
    void checkThingTip();
    // The tab's flag; false when never set.
    bool getThingTipStateByType(int64_t tabType) const;

    // Plans, gifts and flags back to none; the rows stay.
    void resetData();
    void reset() override { resetData(); }

private:
    template <class Entry, class Row>
    static std::optional<Plan<Entry>> makePlan(const std::vector<InvestMentEntryRecord>& list, int hasCard,
                                               const std::vector<Row>& rows);
    template <class Entry>
    void checkPlanThingTip(const std::optional<Plan<Entry>>& plan, int64_t functionId, int64_t tabType);
    int64_t zhuanShengLevel() const;

    std::vector<LayBossInvestMentBaseVo> mLayBossConfigDic;
    std::vector<TowerInvestMentBaseVo> mTowerBossConfigDic;
    std::optional<LayBossPlan> mLayBossInvestMentInfo;
    std::optional<TowerBossPlan> mTowerBossInvestMentInfo;
    std::optional<std::vector<DirectGiftRecord>> mLayBossDirectGift;
    std::optional<std::vector<DirectGiftRecord>> mTowerBossDirectGift;
    std::map<int64_t, bool> mThingTipDicByType;
};
