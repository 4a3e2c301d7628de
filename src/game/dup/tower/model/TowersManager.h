#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/model/vo/DupStarVo.h"
#include "game/dup/tower/model/vo/TowerAttVo.h"
#include "game/dup/tower/model/vo/TowerVo.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace TowerProtocol {
class pt_tower_floor;
class pt_tower_star;
class pt_tower_attr;
class pt_tower_award;
} // namespace TowerProtocol

// The trial tower: the floors of `dup_tower_config` with the stars the server reports, the
// player's progress, the attribute shop, the running floor's trace and the last settlement,
// and the tower's red points.
//
// The last pushed red point survives a restart (`reStart`), while the hub forgets its tab
// points: after a restart the hub learns the tower tab again on the tower's next change.
class TowersManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TowersManager";
    static constexpr std::string_view kConfig = "dup_tower_config";
    // What TRACE_INFO_CHANGE carries: set by a settlement.
    struct TraceChange {
        bool isFinish = false;
    };
    // The running floor.
    struct TraceInfo {
        int64_t time = 0; // floor end, epoch seconds
        int64_t floor = 0;
        int64_t starCount = 0; // stars still reachable
        int64_t starTime = 0;  // epoch second the next star is lost; 0 when no timer runs
        bool isFinish = false;
    };
    // One star award entry of the last settlement, items highest colour first.
    struct CompleteAward {
        std::vector<std::shared_ptr<const PropsVo>> awards;
        int64_t state = 0; // `TowerConst::AwardType`
    };
    struct LocalEvent {
        static constexpr EventName<> FLOOR_CHANGE{"FLOOR_CHANGE"};
        static constexpr EventName<> OPEN_DAY_VIEW{"OPEN_DAY_VIEW"};
        static constexpr EventName<> HISTORY_STAR_CHANGE{"HISTORY_STAR_CHANGE"};
        static constexpr EventName<> CUR_STAR_CHANGE{"CUR_STAR_CHANGE"};
        static constexpr EventName<> MAX_FLOOR_CHANGE{"MAX_FLOOR_CHANGE"};
        static constexpr EventName<> FLOOR_LIST_UPDATE{"FLOOR_LIST_UPDATE"};
        static constexpr EventName<> CS_REQUEST_LIST{"CS_REQUEST_LIST"};
        static constexpr EventName<> CS_REQUEST_ENTER{"CS_REQUEST_ENTER"};
        static constexpr EventName<> CS_REQUEST_EIXT{"CS_REQUEST_EIXT"};
        static constexpr EventName<> CS_REQUEST_REPLAY{"CS_REQUEST_REPLAY"};
        static constexpr EventName<> CS_REQUEST_NEXT{"CS_REQUEST_NEXT"};
        static constexpr EventName<TraceChange> TRACE_INFO_CHANGE{"TRACE_INFO_CHANGE"};
        static constexpr EventName<> ATT_FIGHT_NUM_CHANGE{"ATT_FIGHT_NUM_CHANGE"};
        static constexpr EventName<const TowerAttVo&> ATT_CHANGE{"ATT_CHANGE"};
        static constexpr EventName<> MY_ATT_CHANGE{"MY_ATT_CHANGE"};
        static constexpr EventName<> ATT_SELECT_CHANGE{"ATT_SELECT_CHANGE"};
        static constexpr EventName<> OPEN_ATT_VIEW{"OPEN_ATT_VIEW"};
        static constexpr EventName<> ATT_LEV_UP{"ATT_LEV_UP"};
        static constexpr EventName<> DAY_AWARD_CHANGE{"DAY_AWARD_CHANGE"};
        static constexpr EventName<> CS_REQUEST_DAY_AWARD{"CS_REQUEST_DAY_AWARD"};
        static constexpr EventName<> OPEN_DAY_AWARD_VIEW{"OPEN_DAY_AWARD_VIEW"};
        static constexpr EventName<> ON_SCENE_STAR_CHANGE{"ON_SCENE_STAR_CHANGE"};
        static constexpr EventName<OddTimeRequest> OPEN_STAR_WARM_VIEW{"OPEN_STAR_WARM_VIEW"};
    };
    template <class T>
    using Repeated = google::protobuf::RepeatedPtrField<T>;

    // Reads the floor table.
    explicit TowersManager(AppContext& ctx);
    ~TowersManager() override;

    // Parsing of the tower packets.
    void parseTowerInfoListMsg(int64_t historyStar, int64_t curStar, int64_t maxFloor,
                               const Repeated<TowerProtocol::pt_tower_floor>& list, int64_t fight,
                               const Repeated<TowerProtocol::pt_tower_attr>& attrList);
    void parseTowerInfoMsg(int64_t historyStar, int64_t curStar, int64_t maxFloor,
                           const TowerProtocol::pt_tower_floor& info);
    void parseTowerTraceMsg(int64_t endTime, int64_t floor, int64_t starCount, int64_t starTime);
    void parseTowerCompleteMsg(int64_t historyStar, const Repeated<TowerProtocol::pt_tower_star>& list,
                               const Repeated<TowerProtocol::pt_tower_award>& awards, int64_t res);
    void parseTowerAttrUpdataMsg(int64_t fight, const TowerProtocol::pt_tower_attr& attr);
    void parseTowerDayAwardMsg(int64_t state) { setDayAwardStatus(state); }
    void setCurStar(int64_t stars);
    int64_t getCurStar() const { return mCurStar; }
    void cleanSceneInfo() { mTrace.reset(); }
    // Back to the state before the server's data (see the fields it keeps in the source).
    void reStart();
    void reset() override { reStart(); }

    // Floors.
    // The floors the tower tab lists: every floor up to 25 above the max floor (25 at most 1).
    std::vector<const TowerVo*> getTowerList() const;
    // The selected floor's record when none is given; null for a floor the table lacks.
    const TowerVo* getFloorData(std::optional<int64_t> floor = std::nullopt) const;
    const TowerVo* getFloorByDupId(int64_t dupId) const;
    // A cleared floor without star records counts as three stars; 0 for an unconfigured floor.
    int64_t getStarNum(int64_t floor) const;
    int64_t getMaxFloor() const { return mMaxFloor; }
    void setMaxFloor(int64_t floor);
    // The next playable floor.
    int64_t getMaxCompleteFloor() const { return mNextFloor; }
    void setMaxCompleteFloor(int64_t floor);
    // The lowest listed floor below three stars, else the next playable floor.
    int64_t getMinCompleteFloor() const;
    int64_t getSelectFloor() const { return mSelectFloor; }
    void setSelectFloor(int64_t floor);
    int64_t getHistoryStar() const { return mHistoryStar; }
    void setHistoryStar(int64_t stars);
    size_t getFloorCount() const { return mFloors.size(); }
    // The server's floor records in ascending floor order.
    const std::vector<std::shared_ptr<const TowerProtocol::pt_tower_floor>>& getServerFloorList() const {
        return mServerFloors;
    }

    // Attributes.
    const std::map<int64_t, std::shared_ptr<TowerAttVo>>& getAttDic() const { return mAttDic; }
    const std::vector<std::shared_ptr<TowerAttVo>>& getAttShopArr() const { return mAttShop; }
    void AddAttShopArr(const std::shared_ptr<TowerAttVo>& vo);
    // The first shop attribute that is open and below its highest level, with its 1-based
    // position.
    std::optional<std::pair<std::shared_ptr<TowerAttVo>, int64_t>> getFirstAttByLevUp() const;
    const std::map<int64_t, std::shared_ptr<TowerAttVo>>& getMyAttDic() const { return mMyAttDic; }
    // The owned attributes whose value is above 0, by ascending key; built on demand and kept.
    const std::vector<std::shared_ptr<TowerAttVo>>& getMyAttArr() const;
    int64_t getAttFightNum() const { return mAttFight; }
    void setAttFightNum(int64_t fight);
    int64_t getAttSelect() const { return mAttSelect; }
    void setAttSelect(int64_t position);
    bool isRedPointForAttItem(const TowerAttVo& vo) const;

    // Trace and settlement.
    const std::optional<TraceInfo>& getTraceSceneInfo() const { return mTrace; }
    std::optional<int64_t> getCompleteStatus() const { return mCompleteStatus; }
    void setCompleteStatus(int64_t status) { mCompleteStatus = status; }
    const std::vector<CompleteAward>& getComplateAwardArr() const { return mCompleteAwards; }
    void parseTowerSceneStar(const Repeated<TowerProtocol::pt_tower_star>& starList, int64_t dupId);
    const std::map<int, DupStarVo>& getSceneStarList() const { return mSceneStars; }

    // Daily award.
    int64_t getDayAwardStatus() const { return mDayAward; }
    void setDayAwardStatus(int64_t state);
    bool isDayAward() const { return false; }

    // Red points.
    bool redPointByAtt() const { return false; }
    bool redPointByDayAward() const;
    bool redPointByWeekAward() const { return false; }
    bool redPointByShop() const;
    void setShopRedState(bool state);
    bool towerFloorRedState() const;
    bool towerLimitTimeActivityRedState() const;
    // Recomputes the tower's red point; on a change sets the hub tab's and the main menu's
    // points and sends RED_POINT_CHANGE of `TowerMainManager`.
    void redPointTower();
    // The last pushed state; none before the first push.
    std::optional<bool> getFlagState() const { return mFlagState; }

private:
    TowerVo* floorVo(int64_t floor);
    void updateFloorStars(const TowerProtocol::pt_tower_floor& record);
    void sortServerFloors();
    void markOwned(const std::shared_ptr<TowerAttVo>& vo);

    // Sorted (key, index into mFloors) pairs.
    using Index = std::vector<std::pair<int64_t, size_t>>;
    static std::optional<size_t> indexOf(const Index& index, int64_t key);

    std::vector<TowerVo> mFloors; // by floor
    Index mIndexByFloor;
    Index mIndexByDupId;

    int64_t mSelectFloor = 1;
    int64_t mHistoryStar = 0;
    int64_t mCurStar = 0;
    int64_t mMaxFloor = 0;
    int64_t mNextFloor = 1;
    int64_t mAttFight = 0;
    int64_t mAttSelect = 1;
    std::vector<std::shared_ptr<const TowerProtocol::pt_tower_floor>> mServerFloors;
    std::map<int64_t, std::shared_ptr<TowerAttVo>> mAttDic;
    std::vector<std::shared_ptr<TowerAttVo>> mAttShop;
    std::map<int64_t, std::shared_ptr<TowerAttVo>> mMyAttDic;
    mutable std::optional<std::vector<std::shared_ptr<TowerAttVo>>> mMyAttArr;
    bool mShopRedShown = false;
    int64_t mDayAward = 2;
    std::optional<TraceInfo> mTrace;
    std::optional<int64_t> mCompleteStatus;
    std::vector<CompleteAward> mCompleteAwards;
    std::map<int, DupStarVo> mSceneStars;
    bool mHasSceneStars = false;
    int64_t mFightDupId = 0;
    std::optional<bool> mFlagState;
};
