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
// An item a boss dropped, as the drop log keeps it; the top list's records come first and
// are marked.
struct WorldBossDropRecord {
    int64_t time = 0;
    std::string playeName;
    int64_t itemTid = 0;
    int64_t mapTid = 0;
    int64_t monsterTid = 0;
    int campId = 0;
    bool isTop = false;
};
// A floor as the world boss page lists it.
struct WorldBossFloorRow {
    int floor = 0;
    int64_t minLv = 0;
    int64_t maxLv = 0;
    bool peace = false;
};

// The world boss's data manager, built from `world_boss_config`: the floors and bosses, the
// boss recommended for the role's level and the highest fightable floor, the last killer, the
// assisting mates' damage, the tries left, the drop records, the boss selected on the page and
// the target the team leader (or the assisted player) reports.
class WorldBossManager : public BossBaseManager {
public:
    static constexpr std::string_view kModuleName = "WorldBossManager";
    static constexpr std::string_view kConfigName = "world_boss_config";
    // A kill record counts as fresh for so long after it came (kept, not consulted).
    static constexpr int64_t kKillRecordLifeMs = 2000;
    // The page always has room for so many bosses on a floor.
    static constexpr int kMinFloorBossCount = 5;

    // Numbered 1 to 19 in this order.
    struct LocalEvent {
        static constexpr EventName<> BOSS_STATE_LIST_CHANGE{"BOSS_STATE_LIST_CHANGE"};
        static constexpr EventName<> SELECT_FLOOR_CHANGE{"SELECT_FLOOR_CHANGE"};
        static constexpr EventName<> SELECT_BOSS_CHANGE{"SELECT_BOSS_CHANGE"};
        static constexpr EventName<int64_t> BOSS_STATE_CHANGE{"BOSS_STATE_CHANGE"};
        static constexpr EventName<int64_t> BOSS_WATCH_CHANGE{"BOSS_WATCH_CHANGE"};
        static constexpr EventName<int64_t> BOSS_KILL_LOG_CHANGE{"BOSS_KILL_LOG_CHANGE"};
        static constexpr EventName<int64_t> REQUEST_KILL_LOG{"REQUEST_KILL_LOG"};
        static constexpr EventName<int64_t> BOSS_HURT_CHANGE{"BOSS_HURT_CHANGE"};
        static constexpr EventName<> ALL_BOSS_WATCH_RESET{"ALL_BOSS_WATCH_RESET"};
        static constexpr EventName<> MY_HURT_CHANGE{"MY_HURT_CHANGE"};
        static constexpr EventName<> REQUEST_WORLDBOSS_LIST_INFO{"REQUEST_WORLDBOSS_LIST_INFO"};
        static constexpr EventName<std::optional<int64_t>> REQUEST_ENTER_BOSS_HOME_MAP{"REQUEST_ENTER_BOSS_HOME_MAP"};
        static constexpr EventName<> REQUEST_WORLD_BOSS_FIND_BOSS{"REQUEST_WORLD_BOSS_FIND_BOSS"};
        static constexpr EventName<> BOSS_TIMES_CHANGE{"BOSS_TIMES_CHANGE"};
        static constexpr EventName<> ASSIT_HURT_CHANGE{"ASSIT_HURT_CHANGE"};
        static constexpr EventName<> REQ_BOSS_KILL_DROP_LIST{"REQ_BOSS_KILL_DROP_LIST"};
        static constexpr EventName<> BOSS_KILL_DROP_LIST{"BOSS_KILL_DROP_LIST"};
        static constexpr EventName<> BOSS_FLOOR_UPDATE{"BOSS_FLOOR_UPDATE"};
        static constexpr EventName<int64_t> TEAM_LEADER_BOSS_TID_CHANGE{"TEAM_LEADER_BOSS_TID_CHANGE"};
    };
    // The latest kill of a boss: an empty name and faction 0 when the log was empty.
    struct LastKiller {
        std::string name;
        int campId = 0;
    };

    explicit WorldBossManager(AppContext& ctx);

    // The world boss's own record of a boss, or null.
    const WorldBossBaseVo* getWorldBossBaseVo(int64_t tid) const;

    // Overrides of the shared manager.
    void reStart() override;
    bool isLimitWeak() const override { return true; }
    bool isLimitLv(std::optional<int64_t> tid) const override;
    bool isCanAttack(int64_t) const override { return mBossTimes > 0; }
    // Selects the boss, then asks to be taken to it.
    void startBoss(int64_t tid) override;
    void enterBossTrigger(int64_t tid) override;
    void deleteBossHurt(int64_t tid) override;
    int64_t getSelectBossTid() const override { return mSelectBossTid; }
    // A tid that differs and has a record is selected, raises `SELECT_BOSS_CHANGE` and
    // selects its floor; anything else changes nothing.
    void setSelectBossTid(int64_t tid);
    void addBossBornWatch(int64_t tid) override;
    void removeBossBornWatch(int64_t tid) override;
    void requestBossKillLog(int64_t tid) override;

    // Packets.
    void parseBossStateInfoListMsg(const std::vector<BossStateGroup>& groups) override;
    void parseBossStateInfoMsg(const BossStateRecord& state) override;
    using BossBaseManager::parseBossKillLogMsg;
    // Keeps the first record's killer as the last one.
    void parseBossKillLogMsg(int64_t tid, const std::vector<WorldBossKillRecord>& list);
    void parseBossHurtMsg(int64_t tid, std::vector<BossHurtRecord> list) override;
    using BossBaseManager::parseMyHurtMsg;
    // The own damage; an absent assist list keeps the one held (an empty one when none).
    void parseMyHurtMsg(const BossHurtRecord& own, int64_t tid,
                        std::optional<std::vector<WorldBossAssistHurt>> assistList);
    void parseBossOddTimesMsg(int64_t times, int64_t itemTimes);
    // The server's top list and the rest, each record as it came (its `isTop` is set here).
    void parseBossKillDropList(int64_t tid, const std::vector<WorldBossDropRecord>& topList,
                               const std::vector<WorldBossDropRecord>& list);

    // None before a kill log of the boss arrived.
    std::optional<LastKiller> getBossKillLastName(int64_t tid) const;
    // An empty list when the boss has none.
    const std::vector<WorldBossAssistHurt>& getHelpHurtList(int64_t tid) const;
    void resetHelpHurtList(int64_t tid) { mHelpHurtList.erase(tid); }
    // Empties every damage list and assist damage list.
    void resetData();
    int64_t getBossOddTimes() const { return mBossTimes; }
    // An empty list when the boss has none.
    const std::vector<WorldBossDropRecord>& getBossKillDropList(int64_t tid) const;
    // The state last passed to the main menu.
    bool getRedPoint() const { return mIsRedPoint; }
    // The state is `isRed`, or the new-floor marker when that is false; the main menu and the
    // hub hear only a change.
    void setRedPoint(bool isRed);

    // Floors.
    // Every floor of the table with its boss levels; built on the first ask when empty.
    const std::vector<WorldBossFloorRow>& getShowBossList();
    // Rebuilds the floor rows and works out the recommended boss, the highest fightable floor
    // and the largest boss count; a new highest floor after the first sets the new-floor marker.
    void updateBossListByLv();
    // Works out the recommended boss alone.
    void updateNearBossTid();
    int64_t getBossNearRole() const { return mNearBossTid; }
    // 0 until first worked out.
    int getMaxFloorCanFight() const { return mMaxFloorCanFight; }
    int getMaxBossCount() const { return mFloorMaxBossCount; }
    // The entry level of the floor's first boss; none for a floor without bosses.
    std::optional<int64_t> getNeedLvByFloor(int floor) const;
    // The selected boss when it stands on the floor, else the floor's first; 0 without bosses.
    int64_t getDefaultSelectTidByFloor(int floor) const;

    void setTeamLeaderBossTid(int64_t tid);
    std::optional<int64_t> getTeamLeaderBossTid() const { return mTeamLeaderBossTid; }

    // Files the floors and bosses of `world_boss_config`.
    void parseBossHomeConfigData(const cfg::View& table) override;

private:
    // One pass over the floors in ascending number, bosses in list order. With `full` it also
    // builds the floor rows, the largest boss count and the highest fightable floor.
    void visitBossesByLv(bool full);
    int64_t firstBossTid() const;

    int64_t mSelectBossTid = 0;
    int64_t mNearBossTid = 0;
    int mFloorMaxBossCount = kMinFloorBossCount;
    int mMaxFloorCanFight = 0;
    std::vector<WorldBossFloorRow> mBossShowList;
    bool mIsRedPoint = false;
    int64_t mBossTimes = 0;
    struct KillLogRecord {
        // Local clock (ms) of receipt plus the record's life.
        int64_t time = 0;
        std::string lastKillName;
        int campId = 0;
    };
    std::map<int64_t, KillLogRecord> mKillLogDic;
    std::map<int64_t, std::vector<WorldBossDropRecord>> mDropLogDic;
    std::map<int64_t, std::vector<WorldBossAssistHurt>> mHelpHurtList;
    std::optional<int64_t> mTeamLeaderBossTid;
};
