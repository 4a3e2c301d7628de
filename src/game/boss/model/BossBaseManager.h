#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/Model.h"
#include "game/boss/model/IBossModeStates.h"
#include "game/boss/model/vo/BossBaseVo.h"

class PropsVo;
class SceneManager;
namespace cfg {
class View;
}

// A damage record of the server: `rank`, `player_id`, `player_name`, `hurt`; the world boss's
// rows add the faction and whether the row stands for a team (1).
struct BossHurtRecord {
    int64_t rank = 0;
    int64_t player_id = 0;
    std::string player_name;
    int64_t hurt = 0;
    int camp_id = 0;
    int is_team = 0;
};
// A kill record: when (epoch seconds) and by whom.
struct BossKillRecord {
    int64_t time = 0;
    std::string player_name;
};
// A boss state record: `relive_time` (epoch seconds) is absent or 0 while the boss lives.
struct BossStateRecord {
    int64_t boss_tid = 0;
    std::optional<int64_t> relive_time;
    int is_double = 0;
};
struct BossStateGroup {
    std::vector<BossStateRecord> list;
};

// The base of the boss modes' data managers (world boss, wild lands, ancient prison): the
// bosses by floor, damage lists, kill logs, revival states, the selected floor and the
// target boss of the current scene. A subclass fills the floors from its table and
// overrides what its mode does differently.
class BossBaseManager : public Model, public IBossModeStates {
public:
    // A kill log: its lines, when it expires (local clock, ms) and the last killer.
    struct KillLog {
        std::string log;
        int64_t time = 0;
        std::string lastKillName;
    };
    struct BossState {
        int64_t reliveTime = 0;
        bool isDouble = false;
    };

    explicit BossBaseManager(AppContext& ctx) : Model(ctx) {}

    // The hub's watch list holds the manager by its own lifetime.
    LifetimeToken lifetimeToken() const override { return Model::lifetimeToken(); }

    // The mode's key in the watch list (a scene type value; 0 for the ancient prison).
    int getBossType() const { return mBossType; }

    // Clears the own damage records, the damage lists and the boss states.
    virtual void reStart();
    void reset() override { reStart(); }

    std::optional<int64_t> getTargetBossTid() const { return mTargetBossTid; }
    // A new target raises `SELECT_TARGET_BOSS_CHANGE` and, unless assisting,
    // `CAMP_ASSIST_TARGET_CHANGE`; a boss of this mode also selects its floor. None clears it
    // without a word.
    void setTargetBossTid(std::optional<int64_t> tid);
    // The boss selected in the mode's window; 0 when none.
    virtual int64_t getSelectBossTid() const { return 0; }
    // The player walked into the area of a boss.
    virtual void enterBossTrigger(int64_t) {}

    // The relive time last reported, 0 while the boss lives or has no state. An override calls
    // markBossStatesChanged whenever its answers may change: the watch list keeps them.
    int64_t getBossStateCd(int64_t tid) const override;
    void setBossStateCd(int64_t tid, int64_t cd) {
        mBossStateDic[tid].reliveTime = cd;
        markBossStatesChanged();
    }
    // Changes whenever a boss state may have changed.
    uint64_t getBossStateVersion() const override { return mBossStateVersion; }
    const BossState* getBossState(int64_t tid) const;
    virtual void parseBossStateInfoListMsg(const std::vector<BossStateGroup>& groups);
    virtual void parseBossStateInfoMsg(const BossStateRecord& state);

    // The boss's record, or null.
    const BossBaseVo* getBossBaseVo(int64_t tid) const override;
    // The table in its order; replaces the previous one and sets the number of floors. A mode
    // whose records derive from BossBaseVo hands them in as they are. Each boss is on its
    // floor's list and normal list.
    void setBossList(std::vector<BossBaseVo> list);
    void setBossList(std::vector<std::unique_ptr<BossBaseVo>> list);
    // Empties every boss map and list and the VIP map; the number of floors becomes 0. A mode
    // then fills them from its table.
    virtual void parseBossHomeConfigData(const cfg::View& table);
    int getMaxFloor() const { return mMaxFloor; }
    void setActiveFloor(int floor) { mActiveFloor = floor; }
    // The highest unlocked floor, at most the number of floors.
    int getOpenFloor() const;
    // The highest floor that the own VIP level makes free, at least 1.
    int getMaxFreeFloor() const;

    virtual int getSelectFloor() const { return mSelectFloor; }
    virtual void setSelectFloor(int floor) { mSelectFloor = floor; }
    // Selects the floor of the current scene, when it has one.
    virtual void checkFloor();
    // The floor's bosses in the mode's order; empty for a floor the mode does not hold.
    const std::vector<const BossBaseVo*>& getBossListByFloor(int floor) const;
    // The floor's normal and super bosses (only the wild lands have super ones); null for a
    // floor the mode does not hold.
    const std::vector<const BossBaseVo*>* getNormalBossListByFloor(int floor) const;
    const std::vector<const BossBaseVo*>* getSuperBossListByFloor(int floor) const;
    // The scene of the floor's first boss (the selected floor when none); none without bosses.
    std::optional<int64_t> getSceneId(std::optional<int> floor = std::nullopt) const;
    // The floor whose first boss lives in the scene (the current one when none).
    std::optional<int> getFloorByScene(std::optional<int64_t> sceneTid = std::nullopt) const;
    // The x and z of the boss's spawn point in the scene's layout (the first point of that
    // monster group); (0, 0) without a layout or a point.
    std::pair<double, double> getBossPosByScene(int64_t bossTid, int64_t sceneTid) const;
    static std::pair<double, double> getBossPosByScene(SceneManager& scene, int64_t bossTid, int64_t sceneTid);

    // Damage.
    const std::vector<BossHurtRecord>* getBossHurtList(std::optional<int64_t> tid) const;
    // The own record; a default {own name, 999, 0} is made and kept when there is none.
    const BossHurtRecord& getMyHurt(std::optional<int64_t> tid);
    virtual void deleteBossHurt(int64_t tid) { mHurtDic.erase(tid); }
    // Drops every boss's damage list.
    void clearBossHurtList() { mHurtDic.clear(); }
    virtual void parseBossHurtMsg(int64_t tid, std::vector<BossHurtRecord> list);
    virtual void parseMyHurtMsg(const BossHurtRecord& record, int64_t tid) { mMyHurtDic[tid] = record; }

    // Kill logs expire 120 s after they came; an absent or expired one is asked for again.
    virtual void parseBossKillLogMsg(int64_t tid, const std::vector<BossKillRecord>& list);
    std::optional<std::string> getBossKillLog(int64_t tid);
    const KillLog* getKillLogRecord(int64_t tid) const;
    virtual void requestBossKillLog(int64_t) {}

    // The watch list, kept by BossManager under this mode's key.
    virtual void addBossBornWatch(int64_t tid);
    virtual void removeBossBornWatch(int64_t tid);
    bool getHasWatchBossBorn(int64_t tid) const;
    std::vector<int64_t> getWatchBornBossList() const;

    virtual void startBoss(int64_t) {}
    virtual bool isCanAttack(int64_t) const { return true; }
    virtual bool isLimitWeak() const { return false; }
    virtual bool isLimitLv(std::optional<int64_t>) const { return false; }
    virtual bool isOpen(int64_t) const { return true; }
    // The drops of the current visit by drop type; the ancient prison keeps them.
    using DropList = std::map<int, std::vector<std::shared_ptr<PropsVo>>>;
    virtual const DropList& getDropList() const;

    void setBelogName(std::string name);
    const std::string& getBelongName() const { return mBelongName; }

    // The integer keys of a table, ascending, whether it reads as a list or as a map.
    static std::vector<int64_t> intKeys(const cfg::View& view);

protected:
    void markBossStatesChanged() { ++mBossStateVersion; }
    // Files a record under its tid and at the end of its floor's list, raising the number of
    // floors to its floor; the mode puts it on the normal or super list itself.
    const BossBaseVo& addBossBaseVo(std::unique_ptr<BossBaseVo> vo);
    void addNormalBoss(const BossBaseVo& vo) { mNormalConfigListDic[vo.getFloor()].push_back(&vo); }
    void addSuperBoss(const BossBaseVo& vo) { mSuperConfigListDic[vo.getFloor()].push_back(&vo); }
    // The floor's list, for the mode to sort.
    std::vector<const BossBaseVo*>& floorList(int floor) { return mConfigListDic[floor]; }
    // From this VIP level on the floor is free.
    void setNeedVip(int floor, int64_t vipLv) { mNeedVipDic[floor] = vipLv; }
    // The VIP level from which the floor is free; 0 when none is set.
    int64_t getNeedVip(int floor) const {
        auto it = mNeedVipDic.find(floor);
        return it == mNeedVipDic.end() ? 0 : it->second;
    }

    int mBossType = 0;
    int mMaxFloor = 0;
    int mActiveFloor = 0;

private:
    std::optional<int64_t> mTargetBossTid;
    std::map<int64_t, BossState> mBossStateDic;
    uint64_t mBossStateVersion = 0;
    // Owns the records in the order they came; the look-up by tid is never walked.
    std::vector<std::unique_ptr<BossBaseVo>> mBossList;
    std::unordered_map<int64_t, const BossBaseVo*> mConfgDic;
    std::map<int, std::vector<const BossBaseVo*>> mConfigListDic;
    std::map<int, std::vector<const BossBaseVo*>> mSuperConfigListDic;
    std::map<int, std::vector<const BossBaseVo*>> mNormalConfigListDic;
    std::map<int, int64_t> mNeedVipDic;
    int mSelectFloor = 1;
    std::map<int64_t, std::vector<BossHurtRecord>> mHurtDic;
    std::map<int64_t, BossHurtRecord> mMyHurtDic;
    std::map<int64_t, KillLog> mKillLogDic;
    std::string mBelongName;
};
