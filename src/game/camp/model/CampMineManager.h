#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/base/vo/AsynOneVsOneSceneMemberInfoVo.h"
#include "game/camp/model/vo/CampMineLogVo.h"
#include "game/camp/model/vo/CampMineVo.h"

namespace CampMineProtocol {
class pt_camp_mine_log;
class pt_camp_mine_member;
class pt_camp_mine_hp;
} // namespace CampMineProtocol

// The faction mine as the server reports it: the two tables of the mine, the dig state with
// its counts, prices and luck, the mine log, the fighters of a mine fight, and the HUD's two
// reminders. The server moves every state; the manager keeps the last values reported.
class CampMineManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampMineManager";
    // No event carries arguments: listeners read the manager.
    struct LocalEvent {
        static constexpr EventName<> INFO_CHANGE{"INFO_CHANGE"};
        static constexpr EventName<> LOG_LIST_CHANGE{"LOG_LIST_CHANGE"};
        static constexpr EventName<> SCENE_MEMEBER_LIST{"SCENE_MEMEBER_LIST"};
        static constexpr EventName<> MEMBER_HP_UPDATE{"MEMBER_HP_UPDATE"};
        static constexpr EventName<> START_FIGHT{"START_FIGHT"};
        static constexpr EventName<> END_FIGHT{"END_FIGHT"};
        static constexpr EventName<> MAIN_REMIND_STATE_CHANGE{"MAIN_REMIND_STATE_CHANGE"};
        static constexpr EventName<> MAIN_REMIND_LOG_PARAM_CHANGE{"MAIN_REMIND_LOG_PARAM_CHANGE"};
    };
    // The mine information record, its values in the packet's order.
    struct Info {
        int state = 0;
        int pickaxType = 0;
        int64_t freeUpgradeTimes = 0;
        int64_t maxFreeUpgradeTimes = 0;
        int64_t upgradePrice = 0;
        int64_t lastDigTimes = 0;
        int64_t maxDigTimes = 0;
        int64_t lastLootTimes = 0;
        int64_t maxLootTimes = 0;
        int64_t digEndTime = 0;
        int64_t lucky = 0;
        int64_t digLogId = 0;
    };
    // The daily limits of a VIP level (`camp_ore_vip_privilege`).
    struct VipTimes {
        int digTimes = 0;
        int lootTimes = 0;
    };
    enum class MineTimesKind { Dig, Loot };
    using LogList = std::vector<std::unique_ptr<CampMineLogVo>>;

    explicit CampMineManager(AppContext& ctx);

    // Stores the state first (the collect reminder follows it), then the rest; INFO_CHANGE.
    void parseInfoMsg(const Info& info);
    // Merges a batch into the log, newest first; LOG_LIST_CHANGE. An initial batch (1) points
    // the log reminder at its first new robbed entry while none is set.
    void parseLogMsg(int64_t isInit, std::span<const CampMineProtocol::pt_camp_mine_log> records);

    const CampMineVo* getConfigDataByType(std::optional<int> type) const;
    const CampMineVo* getNowDigConfigData() const { return getConfigDataByType(mNowType); }
    bool getNowIsMaxType() const;

    const LogList& getLogList() const { return mLogList; }
    const CampMineLogVo* getLogVoById(int64_t id) const;

    std::optional<int> getNowDigState() const { return mNowDigState; }
    std::optional<int> getNowType() const { return mNowType; }
    int64_t getNowLucky() const { return mNowLucky; }
    int64_t getNowDigLogId() const { return mNowDigLogId; }
    int64_t getFreeUpgradeTimes() const { return mFreeUpgradeTimes; }
    int64_t getMaxFreeUpgradeTimes() const { return mMaxFreeUpgradeTimes; }
    int64_t getUpgradePrice() const { return mUpgradePrice; }
    int64_t getLastDigTimes() const { return mLastDigTimes; }
    int64_t getMaxDigTimes() const { return mMaxDigTimes; }
    int64_t getLastLootTimes() const { return mLastLootTimes; }
    int64_t getMaxLootTimes() const { return mMaxLootTimes; }
    int64_t getDigEndTime() const { return mDigEndTime; }

    void setLootSortType(std::optional<int> type) { mLootSortType = type; }
    std::optional<int> getLootSortType() const { return mLootSortType; }

    // Digs remain and no dig runs.
    bool getDigThingTip() const;

    // Replaces the fighters; SCENE_MEMEBER_LIST.
    void setScenePlayerList(std::span<const CampMineProtocol::pt_camp_mine_member> records);
    // Updates the fighters named; MEMBER_HP_UPDATE, also for an empty batch.
    void parseScenePlayerHpMsg(std::span<const CampMineProtocol::pt_camp_mine_hp> records);
    const std::vector<AsynOneVsOneSceneMemberInfoVo>& getScenePlayerList() const { return mScenePlayerList; }

    void setEndTime(int64_t time) { mEndTime = time; }
    int64_t getEndTime() const { return mEndTime; }
    void setFightIsStart(bool start) { mFightIsStart = start; }
    bool getFightIsStart() const { return mFightIsStart; }

    // MAIN_REMIND_STATE_CHANGE on a change only.
    void setMainIsRemind(bool remind);
    bool getMainIsRemind() const { return mMainIsRemind; }
    // The robbed-log entry behind the HUD's log icon, by its id; MAIN_REMIND_LOG_PARAM_CHANGE on
    // every call, also to none or to the same entry.
    void setMainLogRemindParam(std::optional<int64_t> logId = std::nullopt);
    const CampMineLogVo* getMainLogRemindParam() const;

    // The be-stronger page chosen on the lost-fight window, opened after leaving the scene.
    void setJumpFunId(std::optional<int> id) { mJumpFunId = id; }
    std::optional<int> getJumpFunId() const { return mJumpFunId; }

    const std::map<int, VipTimes>& getVipTimesConfig() const { return mVipTimesConfig; }
    // The first VIP level from the player's own on whose limit of that kind is higher than his
    // own; 0 when none is, or when his level has no row.
    int checkTimesIsMaxByType(MineTimesKind kind) const;

    // Clears the live data, the tables stay. Silent, but for the HUD's reminders: a next role
    // must not see the last one's icons.
    void resetAllData();
    void reset() override { resetAllData(); }

private:
    void sortLogList();

    std::map<int, CampMineVo> mConfigDataDic;
    std::map<int, VipTimes> mVipTimesConfig;
    LogList mLogList;
    std::unordered_map<int64_t, CampMineLogVo*> mLogById;
    std::optional<int> mNowDigState;
    std::optional<int> mNowType;
    int64_t mFreeUpgradeTimes = 0;
    int64_t mMaxFreeUpgradeTimes = 0;
    int64_t mUpgradePrice = 0;
    int64_t mLastDigTimes = 0;
    int64_t mMaxDigTimes = 0;
    int64_t mLastLootTimes = 0;
    int64_t mMaxLootTimes = 0;
    int64_t mDigEndTime = 0;
    int64_t mNowLucky = 0;
    int64_t mNowDigLogId = 0;
    std::optional<int> mLootSortType;
    std::vector<AsynOneVsOneSceneMemberInfoVo> mScenePlayerList;
    int64_t mEndTime = 0;
    bool mFightIsStart = false;
    bool mMainIsRemind = false;
    std::optional<int64_t> mMainLogRemindId;
    std::optional<int> mJumpFunId;
};
