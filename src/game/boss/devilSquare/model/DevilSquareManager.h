#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "engine/math/Vector3.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/BossBaseManager.h"

class DevilSquareBaseVo;

namespace cfg {
class View;
}

// A boss group's state in the hub list: when it revives (epoch seconds, 0 alive) and how many of
// it can still be defeated.
struct DevilSquareBossState {
    int64_t boss_tid = 0;
    int64_t relive_time = 0;
    int64_t count = 0;
};
// A boss in the scene, by monster template: revival time (0 alive), ground position, and
// whether it fights (1) or stands refreshed.
struct DevilSquareDetailInfo {
    int64_t tid = 0;
    int64_t relive_time = 0;
    double pos_x = 0;
    double pos_y = 0;
    int fight_state = 0;
    engine::Vector3 pos() const { return {pos_x, 0, pos_y}; }
};

// The wild lands: two stages under a server clock, an activity-wide anger and the player's
// share of it, the player's luck, daily entries and tickets, the boss groups of the hub and the
// bosses of the scene. Values are stored as the server sends them; it is cleared only at a return
// to login (a reconnection keeps it until the server resends).
class DevilSquareManager : public BossBaseManager {
public:
    static constexpr std::string_view kModuleName = "DevilSquareManager";
    using ActivityState = BossConst::DevilSquareActivityState;
    // Numbered 0 to 16, without 9.
    struct LocalEvent {
        static constexpr EventName<> SELECT_BOSS_CHANGE{"SELECT_BOSS_CHANGE"};
        static constexpr EventName<> BOSS_STATE_LIST_CHANGE{"BOSS_STATE_LIST_CHANGE"};
        static constexpr EventName<> LUCKY_CHANGE{"LUCKY_CHANGE"};
        static constexpr EventName<> ANGER_CHANGE{"ANGER_CHANGE"};
        static constexpr EventName<> ACTIVITY_STATE_CHANGE{"ACTIVITY_STATE_CHANGE"};
        static constexpr EventName<> ENTER_TIMES_CHANGE{"ENTER_TIMES_CHANGE"};
        static constexpr EventName<int64_t> BOSS_KILL_LOG_CHANGE{"BOSS_KILL_LOG_CHANGE"};
        static constexpr EventName<> MY_ANGER_CHANGE{"MY_ANGER_CHANGE"};
        static constexpr EventName<int64_t> BOSS_HURT_CHANGE{"BOSS_HURT_CHANGE"};
        static constexpr EventName<> MY_HURT_CHANGE{"MY_HURT_CHANGE"};
        static constexpr EventName<int> NOTIFI_ODD_TIME_CHANGE{"NOTIFI_ODD_TIME_CHANGE"};
        static constexpr EventName<> DETAIL_BOSS_STATE_LIST_CHANGE{"DETAIL_BOSS_STATE_LIST_CHANGE"};
        static constexpr EventName<> DETAIL_SELECT_BOSS_CHANGE{"DETAIL_SELECT_BOSS_CHANGE"};
        static constexpr EventName<int64_t> REQUEST_KILL_LOG{"REQUEST_KILL_LOG"};
        static constexpr EventName<int64_t> BOSS_WATCH_CHANGE{"BOSS_WATCH_CHANGE"};
        static constexpr EventName<int64_t> FIND_BOSS{"FIND_BOSS"};
    };

    // Reads `square_config`.
    explicit DevilSquareManager(AppContext& ctx);

    // Builds the boss records of the table: every map row's groups on floor 1, each list sorted
    // by its `plain`.
    void parseBossHomeConfigData(const cfg::View& table) override;
    // The free-entry VIP level of floor 1 (the last map row's).
    int64_t getFreeVipLevel() const { return getNeedVip(1); }
    const DevilSquareBaseVo* getDevilSquareBaseVo(int64_t group) const;

    int64_t getSelectBossTid() const override { return mSelectBossTid; }
    void setSelectBossTid(int64_t group);

    void addBossBornWatch(int64_t group) override;
    void removeBossBornWatch(int64_t group) override;

    // Merged, not replaced: groups the list leaves out keep their state.
    void parseBossStateInfoListMsg(const std::vector<DevilSquareBossState>& list);
    using BossBaseManager::parseBossStateInfoListMsg;
    int64_t getBossCount(int64_t group) const;

    // Merged into the scene's bosses, listed by template id; the first list also selects its
    // first boss.
    void parseBossDetailInfoLisgMsg(const std::vector<DevilSquareDetailInfo>& list);
    const std::vector<DevilSquareDetailInfo>& getBossDetailInfoList() const { return mDetailList; }
    const DevilSquareDetailInfo* getDetailBossInfo(int64_t tid) const;
    int64_t getDetailBossReliveTime(int64_t tid) const;
    int getDetailBossState(int64_t tid) const;
    int64_t getDetailSelectBossTid() const { return mDetailSelectBossTid; }
    void setDetailSelectBossTid(int64_t tid);

    void requestBossKillLog(int64_t group) override;
    void parseBossKillLogMsg(int64_t group, const std::vector<BossKillRecord>& list) override;
    void parseBossHurtMsg(int64_t tid, std::vector<BossHurtRecord> list) override;
    void parseMyHurtMsg(const BossHurtRecord& record, int64_t tid) override;

    void parseAngerMsg(int64_t anger);
    void parseMyAngerMsg(int64_t anger);
    void parseLuckyMsg(int64_t lucky);
    int64_t getAnger() const { return mAnger; }
    int64_t getMyAnger() const { return mMyAnger; }
    int64_t getLucky() const { return mLucky; }

    void parseActivityStateMsg(int state, int64_t endTime);
    int getActivityState() const { return mActivityState; }
    int64_t getActivityStateEndTime() const { return mActivityStateEndTime; }

    void parseOddTimeMsg(int type, int64_t endTime);
    // The end time while it lies ahead on the server clock; a past one is forgotten (0).
    int64_t getNotifiOddTimeEnd(int type);

    void parseEnterTimesMsg(int64_t remaining, int64_t purchasable);
    int64_t getOddTimes() const { return mOddTimes; }
    int64_t getCanBuyTimes() const { return mCanBuyTimes; }

    bool isCanAttack(int64_t) const override { return true; }

    // Back to the values after construction (the records of the table stay).
    void reStart() override;

private:
    int64_t mSelectBossTid = 1;
    int64_t mOddTimes = 0;
    int64_t mCanBuyTimes = 0;
    int64_t mAnger = 0;
    int64_t mMyAnger = 0;
    int64_t mLucky = 0;
    int mActivityState = int(ActivityState::Closed);
    int64_t mActivityStateEndTime = 0;
    std::map<int, int64_t> mNotifiOddTimeEnd;
    std::map<int64_t, int64_t> mBossCount;
    std::map<int64_t, DevilSquareDetailInfo> mDetailDic;
    std::vector<DevilSquareDetailInfo> mDetailList;
    int64_t mDetailSelectBossTid = 0;
};
