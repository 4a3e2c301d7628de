#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "engine/math/Vector2.h"
#include "game/campLand/CampLandMapConst.h"
#include "game/campLand/model/vo/ItemCount.h"
#include "game/campLand/model/vo/StationRemoteVo.h"

class PostProfitVo;
class PropsVo;
class ShopRemoteVo;
class StationPostVo;
class StationVo;

namespace CampLandProtocol {
class pt_camp_land;
} // namespace CampLandProtocol

// The faction territory's data: the station tables and their per-tile indexes, the server's
// station states, progress, prerequisite states, the taken set and the queue of stations newly
// taken by the own faction. It sends no packets: windows raise its CS_ events and the territory
// controller turns them into packets and feeds the answers back.
class CampLandManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampLandManager";
    using GridPos = CampLandMapConst::GridPos;

    // Where the map is to centre: the station, whether it becomes the target, whether the map
    // guide asked, whether its page opens.
    struct AdjustStation {
        int64_t stationId = 0;
        bool isTarget = false;
        bool isGuide = false;
        bool openPage = false;
    };
    // The profit frame's head: the stations and posts held against those that could be.
    struct MaxInfo {
        int64_t maxStation = 0;
        int64_t maxPost = 0;
        int64_t cusStation = 0;
        int64_t cusPost = 0;
    };

    struct LocalEvent {
        static constexpr EventName<const StationRemoteVo&> STATION_INFO_CHANGE{"STATION_INFO_CHANGE"};
        static constexpr EventName<int64_t> CS_STATION_LIST{"CS_STATION_LIST"};
        static constexpr EventName<int64_t> CS_STATION_DETAIL{"CS_STATION_DETAIL"};
        static constexpr EventName<> OPEN_STATION_VIEW{"OPEN_STATION_VIEW"};
        static constexpr EventName<const std::vector<const StationRemoteVo*>&> STATION_LIST_CHANGE{
            "STATION_LIST_CHANGE"};
        static constexpr EventName<> STATION_DETAIL_CHANGE{"STATION_DETAIL_CHANGE"};
        static constexpr EventName<> STATION_PROGRESS_CHANGE{"STATION_PROGRESS_CHANGE"};
        static constexpr EventName<> CS_STATION_PROGRESS{"CS_STATION_PROGRESS"};
        static constexpr EventName<> All_STATION_DETAIL{"All_STATION_DETAIL"};
        static constexpr EventName<> CS_ALL_STATION_DETAIL{"CS_ALL_STATION_DETAIL"};
        static constexpr EventName<AdjustStation> ADJUST_STATION_POSITION{"ADJUST_STATION_POSITION"};
        static constexpr EventName<> OPEN_PROFIT_VIEW{"OPEN_PROFIT_VIEW"};
        static constexpr EventName<> OPEN_WAR_INFO_VIEW{"OPEN_WAR_INFO_VIEW"};
        static constexpr EventName<const std::vector<ItemCount>&> OPEN_ALL_PROFIT_VIEW{"OPEN_ALL_PROFIT_VIEW"};
        // Reserved: neither raised nor heard.
        static constexpr EventName<> CS_DAILY_STATE{"CS_DAILY_STATE"};
        static constexpr EventName<> DAILY_STATE_CHANGE{"DAILY_STATE_CHANGE"};
        static constexpr EventName<> CS_GET_DAILY_PROFIT{"CS_GET_DAILY_PROFIT"};
        static constexpr EventName<> CS_LAND_WAR_LOG{"CS_LAND_WAR_LOG"};
        static constexpr EventName<> LAND_WAR_LOG_INFO{"LAND_WAR_LOG_INFO"};
        static constexpr EventName<> OPEN_WAR_LOG_VIEW{"OPEN_WAR_LOG_VIEW"};
        static constexpr EventName<> SHOP_INFO_CHANGE{"SHOP_INFO_CHANGE"};
        static constexpr EventName<const std::vector<const ShopRemoteVo*>&> SHOP_GOODS_CHANGE{"SHOP_GOODS_CHANGE"};
        static constexpr EventName<> CS_SHOP_INFO{"CS_SHOP_INFO"};
        // Goods id and count (1 when none is given).
        static constexpr EventName<int64_t, std::optional<int>> CS_BUY_GOODS{"CS_BUY_GOODS"};
        static constexpr EventName<> OPEN_SHOP_VIEW{"OPEN_SHOP_VIEW"};
        static constexpr EventName<> PHYSICAL_CHANGE{"PHYSICAL_CHANGE"};
        // Station id and whether to ask again though the state is known.
        static constexpr EventName<int64_t, bool> CS_STATION_PRE_STATE{"CS_STATION_PRE_STATE"};
        static constexpr EventName<int64_t> STATION_PRE_STATE_CHANGE{"STATION_PRE_STATE_CHANGE"};
        static constexpr EventName<> OPEN_MAP_STATION_VIEW{"OPEN_MAP_STATION_VIEW"};
        static constexpr EventName<> MAIN_CITY_INFO_CHANGE{"MAIN_CITY_INFO_CHANGE"};
        static constexpr EventName<> CS_MAIN_CITY_INFO{"CS_MAIN_CITY_INFO"};
        static constexpr EventName<GridPos, engine::Vector2> CENTER_POSITION_CHANGE{"CENTER_POSITION_CHANGE"};
        static constexpr EventName<engine::Vector2> MINI_CENTER_POSITION_CHANGE{"MINI_CENTER_POSITION_CHANGE"};
        static constexpr EventName<int64_t> CS_MINI_MAP_STATION_AREA{"CS_MINI_MAP_STATION_AREA"};
        static constexpr EventName<const std::vector<int64_t>&> MINI_STATION_STATE_CHANGE{"MINI_STATION_STATE_CHANGE"};
        // The territory window puts an effect on its shop button.
        static constexpr EventName<> ADD_SHOP_EFFECT{"ADD_SHOP_EFFECT"};
        // The controller shows the station-taken window for the station, if any.
        static constexpr EventName<std::optional<int64_t>> NEW_STATION_COMPLETE{"NEW_STATION_COMPLETE"};
        static constexpr EventName<> STATION_COMPLETE_NUM_CHANAGE{"STATION_COMPLETE_NUM_CHANAGE"};
        static constexpr EventName<> LAND_VIEW_FLAG_STATE_CHANGE{"LAND_VIEW_FLAG_STATE_CHANGE"};
        static constexpr EventName<int64_t> GET_AWARD_STATION_COMPLETE{"GET_AWARD_STATION_COMPLETE"};
        static constexpr EventName<> AWARD_STATION_CHANGE{"AWARD_STATION_CHANGE"};
        static constexpr EventName<> OPEN_STATION_AWARD_VIEW{"OPEN_STATION_AWARD_VIEW"};
        static constexpr EventName<> CLOSE_PROFIT_VIEW{"CLOSE_PROFIT_VIEW"};
        static constexpr EventName<int> OPEN_PROFIT_DETAILS_VIEW{"OPEN_PROFIT_DETAILS_VIEW"};
        static constexpr EventName<const MaxInfo&> MAX_INFO_CHANGE{"MAX_INFO_CHANGE"};
    };

    // A station tile: the station's faction, the station, its border edges.
    struct RangeInfo {
        int64_t campId = 0;
        int64_t stationId = 0;
        std::vector<int64_t> list;
    };
    // A main-city tile: the faction, its border edges.
    struct MainCityRange {
        int64_t campId = 0;
        std::vector<int64_t> list;
    };
    struct ProgressInfo {
        int64_t landCount = 0;
        std::vector<StationRemoteVo> list;
    };
    struct MainCityInfo {
        int64_t physical = 0;
        int64_t maxPhysical = 0;
        std::vector<std::pair<int64_t, int64_t>> list; // station id, its progress
    };

    explicit CampLandManager(AppContext& ctx);
    ~CampLandManager() override;

    void reset() override { reStart(); }
    // Empties the server state; the tables, the view state and the map caches stay.
    void reStart();

    // Configuration, each table read on first use.
    const std::map<int64_t, std::unique_ptr<StationVo>>& getAllStations();
    const StationVo* getStationVo(int64_t stationId);
    const StationVo* getStationVoByMapIdx(int64_t x, int64_t y);
    const RangeInfo* getRangeInfo(int64_t x, int64_t y);
    // Walks every station's tiles: for the tile editor only. 0 for none.
    int64_t getStastionIdByPosition(int64_t x, int64_t y);
    const std::vector<int64_t>* getPreStationRelation(int64_t stationId);
    // The own faction's stations opening at that faction level (faction 1 without a faction).
    std::vector<const StationVo*> getNewStationList(int64_t campLevel);
    std::optional<int64_t> getMainCityCfgInfo(int64_t x, int64_t y);
    std::optional<GridPos> getMainCityPosition(int64_t campId);
    const MainCityRange* getMainCityRangeInfo(int64_t x, int64_t y);
    // The faction's main-city tiles as the table lists them; a null view without a row.
    cfg::View getMainCityRangeList(int64_t campId) const;
    std::shared_ptr<const PropsVo> getGiftVo(int64_t awardId);
    const StationPostVo* getPostVo(int64_t stationId, int64_t stationLevel = 1);
    const PostProfitVo* getProfitVo(int64_t privilegeId);

    // Server station state.
    template <class List>
    void parseCampLandListMsg(const List& list) {
        std::vector<const StationRemoteVo*> changed;
        for (const auto& record : list) {
            changed.push_back(&updateBase(record));
        }
        dispatchEvent(LocalEvent::STATION_LIST_CHANGE, changed);
    }
    void parseCampLandInfoMsg(const CampLandProtocol::pt_camp_land& land, int64_t state);
    template <class PostList, class LogList, class ProcessList, class AwardList>
    void parseCampLandDetailInfoMsg(int64_t stationId, const PostList& posts, const LogList& logs,
                                    const ProcessList& processes, const AwardList& awards) {
        remote(stationId).parseDetailMsg(posts, logs, processes, awards, ownRoleId());
        dispatchEvent(LocalEvent::STATION_DETAIL_CHANGE);
    }
    template <class List>
    void parseCampLandProgressInfoMsg(const List& lands, int64_t landCount) {
        mProgress = ProgressInfo{landCount, {}};
        for (const auto& record : lands) {
            StationRemoteVo vo;
            vo.parseBaseMsg(record);
            if (const StationVo* cfg = stationFor(vo.getId())) {
                vo.setMaxValue(maxValueOf(*cfg));
            }
            mProgress->list.push_back(std::move(vo));
        }
        dispatchEvent(LocalEvent::STATION_PROGRESS_CHANGE);
    }
    const StationRemoteVo* getRemoteStation(int64_t stationId) const;
    const std::optional<ProgressInfo>& getProgressInfo() const { return mProgress; }
    // While the territory is unlocked: the territory dungeon flag lights when the stamina
    // covers one challenge of the current rank and stations are in progress.
    void physicalCheck();
    bool isMaxLevel(int64_t stationId) const;
    void setPreState(int64_t stationId, bool isFinish);
    std::optional<bool> getPreState(int64_t stationId) const;
    void parseMiniStationMsg(const std::vector<int64_t>& list);
    bool isFinishStation(int64_t stationId) const { return mTaken.count(stationId) != 0; }

    // Newly taken stations, oldest first.
    const std::vector<int64_t>& getCompleteStationList() const { return mCompleteStations; }
    // Only while the territory is open: queues the station, asks for the shop again.
    void addCompleteStation(int64_t stationId);
    // Takes the most recently taken station off the queue.
    std::optional<int64_t> getCompleteStationId();

    void parseStateionRecommend(int64_t physical, int64_t maxPhysical, std::vector<std::pair<int64_t, int64_t>> list);
    const std::optional<MainCityInfo>& getMainCityInfo() const { return mMainCity; }
    template <class List>
    void parseStepPlayerNumMsg(const List& list) {
        for (const auto& kv : list) {
            mStepPlayerNum[kv.key()] = kv.value();
        }
    }
    int64_t getStepPlayerNum(int64_t rankId) const;

    // Station id to its claimable award.
    const std::map<int64_t, int64_t>& getStationAwardInfo() const { return mStationAwards; }
    void setStationAwardInfo(std::map<int64_t, int64_t> awards);

    // View state the windows park here; a restart keeps it.
    void setSelectStationId(std::optional<int64_t> stationId) { mSelectStationId = stationId; }
    std::optional<int64_t> getSelectStationId() const { return mSelectStationId; }
    void setAutoOpenStationView(bool open) { mAutoOpenStationView = open; }
    bool getAutoOpenStationView() const { return mAutoOpenStationView; }
    void setMapInitState(bool state) { mMapInitState = state; }
    std::optional<bool> getMapInitState() const { return mMapInitState; }
    void setLandViewFlagState(bool state);
    std::optional<bool> getLandViewFlagState() const { return mLandViewFlagState; }

    // A tile's centre on the map; none for an even row.
    std::optional<engine::Vector2> getMapPosition(int64_t x, int64_t y);
    // The tile's decoration, drawn once per tile for the process.
    const std::string& getDecorateImageDic(int64_t x, int64_t y);

private:
    void parseStationConfig();
    void parseMainCityConfig();
    void parseGiftConfig();
    void parsePostConfig();
    void parseProfitConfig();
    StationRemoteVo& remote(int64_t stationId);
    StationRemoteVo& updateBase(const CampLandProtocol::pt_camp_land& record);
    // The configured station; warns once per id the table lacks.
    const StationVo* stationFor(int64_t stationId);
    static int64_t maxValueOf(const StationVo& vo);
    int64_t ownCamp() const;
    int64_t ownRoleId() const;
    bool landOpen() const;

    // Configuration, kept across restarts.
    bool mStationsParsed = false;
    std::map<int64_t, std::unique_ptr<StationVo>> mStations;
    std::unordered_map<uint64_t, const StationVo*> mStationsByIcon;
    std::unordered_map<uint64_t, RangeInfo> mRanges;
    std::map<int64_t, std::vector<int64_t>> mPreRelation;
    std::map<int64_t, std::map<int64_t, std::vector<const StationVo*>>> mStationsByLevel;
    bool mMainCitiesParsed = false;
    std::unordered_map<uint64_t, int64_t> mMainCityByIcon;
    std::unordered_map<uint64_t, MainCityRange> mMainCityRanges;
    bool mGiftsParsed = false;
    std::map<int64_t, std::shared_ptr<const PropsVo>> mGifts;
    bool mPostsParsed = false;
    std::map<int64_t, std::unique_ptr<StationPostVo>> mPosts;
    bool mProfitsParsed = false;
    std::map<int64_t, std::unique_ptr<PostProfitVo>> mProfits;
    std::set<int64_t> mWarnedStations;

    // Server state, emptied by reStart.
    std::map<int64_t, StationRemoteVo> mRemote;
    std::optional<ProgressInfo> mProgress;
    std::map<int64_t, bool> mPreStates;
    std::set<int64_t> mTaken;
    std::vector<int64_t> mCompleteStations;
    std::map<int64_t, int64_t> mStepPlayerNum;
    std::map<int64_t, int64_t> mStationAwards;

    // Kept across restarts.
    std::optional<MainCityInfo> mMainCity;
    std::optional<int64_t> mSelectStationId;
    bool mAutoOpenStationView = false;
    std::optional<bool> mMapInitState;
    std::optional<bool> mLandViewFlagState;
    std::unordered_map<uint64_t, engine::Vector2> mMapPositions;
    std::unordered_map<uint64_t, std::string> mDecorations;
};
