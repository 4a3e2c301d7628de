#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/boss/model/vo/TreasureBossBaseVo.h"

namespace cfg {
class View;
}

// The treasure hunting ground: the bosses of `one_piece` by boss and by level, the kill
// counters the server reported, the window's red points, the can-fight flag, the window's
// selection and the trace of the current visit. Windows ask the controller for requests
// through its private events.
class TreasureBossManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TreasureBossManager";
    // From this counter on a boss's ten-times gift can be claimed.
    static constexpr int64_t GET_COUNT = 10;

    struct LocalEvent {
        // Declared for the windows; nothing raises it.
        static constexpr EventName<> ReqPanelInfo{"ReqPanelInfo"};
        // Boss tid, times.
        static constexpr EventName<int64_t, int> ReqEnterFight{"ReqEnterFight"};
        static constexpr EventName<int64_t> ReqGetTenAward{"ReqGetTenAward"};
        static constexpr EventName<> PanenInfoUpdate{"PanenInfoUpdate"};
        static constexpr EventName<> RedPointUpdate{"RedPointUpdate"};
        static constexpr EventName<int> ReqCallBoss{"ReqCallBoss"};
        static constexpr EventName<> BOSS_FLOOR_UPDATE{"BOSS_FLOOR_UPDATE"};
        static constexpr EventName<> CanFightStateChange{"CanFightStateChange"};
    };

    // The boss being fought in the current visit, its counter, and whether every called boss
    // is down.
    struct Trace {
        int64_t bossTid = 0;
        int64_t count = 0;
        bool isEnd = false;
    };

    // Reads `one_piece`.
    explicit TreasureBossManager(AppContext& ctx);

    // Replaces the records with the rows of a table keyed by boss tid.
    void parseConfig(const cfg::View& table);
    // Every level once, ascending.
    const std::vector<int>& getBossLevelList() const { return mLevelList; }
    // The level's records in table order; empty for another level.
    const std::vector<const TreasureBossBaseVo*>& getBossListByLevel(int level) const;
    // Null for a boss the table lacks.
    const TreasureBossBaseVo* getBossData(int64_t bossTid) const;

    // 0 for a boss without a counter.
    int64_t getBossConter(int64_t bossTid) const;
    // The counters become the records' (key boss tid, value counter); then the red points.
    struct Counter {
        int64_t bossTid = 0;
        int64_t count = 0;
    };
    void renderCounterList(const std::vector<Counter>& list);
    void setTraceData(int64_t bossTid, int64_t count, int isEnd);
    const std::optional<Trace>& getTraceData() const { return mTrace; }

    // A boss the role's rebirth level allows whose call item the bag holds `call_need` times.
    bool isCallable(const TreasureBossBaseVo& vo) const;

    // The position (from 1) of the level the window should show. The stored selection unless
    // `fresh`; else the highest allowed level with a callable boss, the stored selection, the
    // highest allowed level, or 1. Moves the max floor on the way; a move from a known floor
    // marks the function new and raises BOSS_FLOOR_UPDATE. Nothing is stored.
    int getDefaultSelectIndex(bool fresh = false);
    void setSelectIndex(int index) { mSelectIndex = index; }
    std::optional<int> getSelectIndex() const { return mSelectIndex; }
    void clearDefalutSelectIndex() { mSelectIndex.reset(); }
    // The position of the highest level the role's rebirth level allows; 0 until computed.
    int getMaxFloorCanFight() const { return mMaxFloor; }

    bool getRedState(int level) const;
    bool getHasRedPoint(bool checkCanGet = true) const;
    bool isCanGetPoint() const;
    // Lights the main menu's point (callable boss, claimable gift, or the function new),
    // then raises the hub's RED_POINT_CHANGE.
    void isMenuRedPoint();
    // The window's level marks and the can-fight flag, then RedPointUpdate and the hub's
    // RED_POINT_CHANGE.
    void checkAllRedPoint();
    bool getCanFight() const { return mCanFight; }
    // Raises CanFightStateChange when the flag changes.
    void setCanFight(bool canFight);

    // The visit's data goes; the counters stay until the next report.
    void clear();
    void reset() override {
        clear();
        mCounters.clear();
    }

private:
    int rebirthLevel() const;
    int64_t bagCount(int64_t tid) const;
    std::optional<int> positionOf(int level) const;
    bool isNew() const;

    std::map<int64_t, std::unique_ptr<TreasureBossBaseVo>> mRecords;
    std::map<int, std::vector<const TreasureBossBaseVo*>> mLevels;
    std::vector<int> mLevelList;
    std::map<int64_t, int64_t> mCounters;
    std::set<int> mRedMap;
    std::optional<int> mSelectIndex;
    int mMaxFloor = 0;
    bool mCanFight = false;
    std::optional<Trace> mTrace;
};
