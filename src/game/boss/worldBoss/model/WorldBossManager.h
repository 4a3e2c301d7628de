#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/boss/worldBoss/model/vo/WorldBossBaseVo.h"

// A line of the assisting mates' damage at a boss.
struct WorldBossAssistHurt {
    int64_t rank = 0;
    int64_t player_id = 0;
    std::string name;
    int camp_id = 0;
    int64_t hurt = 0;
};
// A kill record as the server sends it.
struct WorldBossKillRecord {
    int64_t time = 0;
    std::string player_name;
    int camp_id = 0;
};
// An item a boss dropped; the top list's records come first and are marked.
struct WorldBossDropRecord {
    int64_t time = 0;
    std::string player_name;
    int64_t item_tid = 0;
    int64_t map_id = 0;
    int64_t boss_tid = 0;
    int camp_id = 0;
    bool isTop = false;
};

// The world boss's data manager, built from `world_boss_config`: the floors and bosses, the
// last killer, the assisting mates' damage, the tries left, the drop records, the boss
// selected on the page and the target the team leader (or the assisted player) reports.
class WorldBossManager : public BossBaseManager {
public:
    static constexpr std::string_view kModuleName = "WorldBossManager";
    static constexpr std::string_view kConfigName = "world_boss_config";
    // How long the last killer of a boss is taken as known.
    static constexpr int64_t kKillRecordLifeMs = 2000;

    // Numbered 1, 4 to 12, 14 to 19 in this order.
    struct LocalEvent {
        static constexpr EventName<> BOSS_STATE_LIST_CHANGE{"BOSS_STATE_LIST_CHANGE"};
        static constexpr EventName<int64_t> BOSS_STATE_CHANGE{"BOSS_STATE_CHANGE"};
        static constexpr EventName<int64_t> BOSS_WATCH_CHANGE{"BOSS_WATCH_CHANGE"};
        static constexpr EventName<int64_t> BOSS_KILL_LOG_CHANGE{"BOSS_KILL_LOG_CHANGE"};
        static constexpr EventName<int64_t> REQUEST_KILL_LOG{"REQUEST_KILL_LOG"};
        static constexpr EventName<int64_t> BOSS_HURT_CHANGE{"BOSS_HURT_CHANGE"};
        static constexpr EventName<> ALL_BOSS_WATCH_RESET{"ALL_BOSS_WATCH_RESET"};
        static constexpr EventName<int64_t> MY_HURT_CHANGE{"MY_HURT_CHANGE"};
        static constexpr EventName<> REQUEST_WORLDBOSS_LIST_INFO{"REQUEST_WORLDBOSS_LIST_INFO"};
        static constexpr EventName<std::optional<int64_t>> REQUEST_ENTER_BOSS_HOME_MAP{"REQUEST_ENTER_BOSS_HOME_MAP"};
        static constexpr EventName<> BOSS_TIMES_CHANGE{"BOSS_TIMES_CHANGE"};
        static constexpr EventName<int64_t> ASSIT_HURT_CHANGE{"ASSIT_HURT_CHANGE"};
        static constexpr EventName<> REQ_BOSS_KILL_DROP_LIST{"REQ_BOSS_KILL_DROP_LIST"};
        static constexpr EventName<int64_t> BOSS_KILL_DROP_LIST{"BOSS_KILL_DROP_LIST"};
        static constexpr EventName<> BOSS_FLOOR_UPDATE{"BOSS_FLOOR_UPDATE"};
        static constexpr EventName<int64_t> TEAM_LEADER_BOSS_TID_CHANGE{"TEAM_LEADER_BOSS_TID_CHANGE"};
    };
    struct LastKiller {
        std::string name;
        int campId = 0;
        // Local clock (ms) after which it is asked for again.
        int64_t expiry = 0;
    };

    explicit WorldBossManager(AppContext& ctx);

    // The world boss's own record of a boss, or null.
    const WorldBossBaseVo* getWorldBossBaseVo(int64_t tid) const;
    // The monster template's level of the boss, 0 while the template is unknown.
    int64_t getBossLevel(int64_t tid) const;

    // Overrides of the shared manager.
    void reStart() override;
    bool isLimitWeak() const override { return true; }
    bool isLimitLv(std::optional<int64_t> tid) const override;
    bool isCanAttack(int64_t) const override { return mBossOddTimes > 0; }
    void startBoss(int64_t tid) override;
    void enterBossTrigger(int64_t tid) override;
    int64_t getSelectBossTid() const override { return mSelectBossTid; }
    void setSelectBossTid(int64_t tid) { mSelectBossTid = tid; }
    void addBossBornWatch(int64_t tid) override;
    void removeBossBornWatch(int64_t tid) override;
    void requestBossKillLog(int64_t tid) override;

    // Packets.
    void parseBossStateInfoListMsg(const std::vector<BossStateGroup>& groups) override;
    void parseBossStateInfoMsg(const BossStateRecord& state) override;
    using BossBaseManager::parseBossKillLogMsg;
    // Also keeps the first record's killer as the last one, for a short while.
    void parseBossKillLogMsg(int64_t tid, const std::vector<WorldBossKillRecord>& list);
    void parseBossHurtMsg(int64_t tid, std::vector<BossHurtRecord> list) override;
    using BossBaseManager::parseMyHurtMsg;
    // The own damage; an absent assist list keeps the one held.
    void parseMyHurtMsg(const BossHurtRecord& own, int64_t tid,
                        std::optional<std::vector<WorldBossAssistHurt>> assistList);
    void parseBossOddTimesMsg(int64_t worldTimes, int64_t itemTimes);
    void parseBossKillDropList(int64_t tid, const std::vector<WorldBossDropRecord>& topList,
                               const std::vector<WorldBossDropRecord>& list);

    // The last killer while it is fresh; otherwise none, and it is asked for.
    std::optional<LastKiller> getBossKillLastName(int64_t tid);
    const std::vector<WorldBossAssistHurt>* getHelpHurtList(int64_t tid) const;
    void resetHelpHurtList(int64_t tid) { mHelpHurtDic.erase(tid); }
    // Empties every damage list and assist damage list.
    void resetData();
    int64_t getBossOddTimes() const { return mBossOddTimes; }
    const std::vector<WorldBossDropRecord>* getBossKillDropList(int64_t tid) const;
    bool getRedPoint() const { return mRedPoint; }

    // The floors shown for the role's level, the nearest living boss at or below it and the
    // highest reachable floor; a newly reachable floor sets the new-floor marker.
    void updateBossListByLv();
    const std::vector<int>& getShowFloorList() const { return mShowFloorList; }
    int64_t getNearestBossTid() const { return mNearestBossTid; }
    int getMaxReachFloor() const { return mMaxReachFloor; }
    bool getHasNewFloor() const { return mHasNewFloor; }
    void setHasNewFloor(bool flag);

    void setTeamLeaderBossTid(int64_t tid);
    std::optional<int64_t> getTeamLeaderBossTid() const { return mTeamLeaderBossTid; }

private:
    void parseBossHomeConfigData();
    void updateRedPoint();

    int64_t mSelectBossTid = 0;
    int64_t mBossOddTimes = 0;
    bool mRedPoint = false;
    bool mHasNewFloor = false;
    std::map<int64_t, LastKiller> mLastKillDic;
    std::map<int64_t, std::vector<WorldBossAssistHurt>> mHelpHurtDic;
    std::map<int64_t, std::vector<WorldBossDropRecord>> mDropDic;
    std::vector<int> mShowFloorList;
    int64_t mNearestBossTid = 0;
    int mMaxReachFloor = 0;
    std::optional<int64_t> mTeamLeaderBossTid;
};
