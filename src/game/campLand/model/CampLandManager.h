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
#include "game/campLand/model/vo/ShopRemoteVo.h"
#include "game/campLand/model/vo/StationPostVo.h"
#include "game/campLand/model/vo/StationRemoteVo.h"

class PostProfitVo;
class PropsVo;
class StationVo;

namespace CampLandProtocol {
class pt_camp_land;
class pt_camp_land_goods;
class pt_camp_land_award;
} // namespace CampLandProtocol

// The faction territory's data: the station tables and their per-tile indexes, the server's
// station states, progress, prerequisite states, the taken set and the queue of stations newly
// taken by the own faction; and what the held stations yield: posts and privileges, wages, the
// war log, the shop, stamina, clear awards and the territory's red points. It sends no packets: windows raise its CS_ events and the territory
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

    // One post of a held station as the faction's detail lists it: its position in the level's
    // list and its state (absent: held).
    struct PrivilegeState {
        int64_t index = 0;
        std::optional<int64_t> state;
    };
    struct LandDetail {
        int64_t landId = 0;
        int64_t landLv = 1;
        std::vector<PrivilegeState> privileges;
    };
    // A privilege a held station's post grants, under its profit and sum type.
    struct ProfitEntry {
        int64_t sumType = 0;
        const StationVo* stationVo = nullptr;
        const PostProfitVo* profitVo = nullptr;
        // The post's state in the last detail; none when the detail did not list the post.
        std::optional<int64_t> state;
    };
    // A station with at least one post held or obtained.
    struct StationPost {
        int64_t stationId = 0;
        int64_t stationLev = 1;
        std::vector<PrivilegeState> postList;
    };
    struct WarLogEntry {
        int64_t type = 0;
        int64_t time = 0;
        int64_t stationId = 0;
        std::vector<std::string> paramList;
        int64_t langId = 0;
    };
    struct WarLog {
        int64_t maxPhysical = 0;
        int64_t physical = 0;
        std::vector<std::pair<int64_t, int64_t>> scopeList; // station size, its count
        std::vector<WarLogEntry> logList;                   // newest first
    };
    struct ShopInfo {
        int64_t campId = 0;
        int64_t campLv = 0;
        int64_t curNum = 0;
        int64_t leftNum = 0;
        int64_t noNum = 0;
        std::map<int64_t, ShopRemoteVo> goodsDic;
    };
    struct AtkEntry {
        int64_t stationId = 0;
        int64_t state = 0; // 1 taken
        bool operator==(const AtkEntry&) const = default;
    };
    struct PostMaxNum {
        int64_t stationNum = 0;
        int64_t postNum = 0;
        bool operator==(const PostMaxNum&) const = default;
    };
    using ItemTotals = std::map<int64_t, ItemCount>;
    using Post = StationPostVo::Post;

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
        // Reserved: neither raised nor heard (the wage state arrives unasked).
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
        // The faction core's information and flag changes, relayed here by the faction, which
        // sits above the territory; the flag's key is the faction's flag number.
        static constexpr EventName<> CAMP_INFO_UPDATE{"CAMP_INFO_UPDATE"};
        static constexpr EventName<int> FLAG_VALUE_CHANGE{"FLAG_VALUE_CHANGE"};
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
        // The dungeon flag and the daily red point hang on the stations in progress too.
        physicalCheck();
    }
    const StationRemoteVo* getRemoteStation(int64_t stationId) const;
    const std::optional<ProgressInfo>& getProgressInfo() const { return mProgress; }
    // The territory frame orders the list in place.
    std::optional<ProgressInfo>& getProgressInfo() { return mProgress; }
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
    // A station taken off the queue whose window could not open goes back to be shown next.
    void requeueCompleteStation(int64_t stationId);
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

    // Station id to its claimable clear award.
    const std::map<int64_t, StationAwardRemoteVo>& getStationAwardInfo() const { return mStationAwards; }
    const StationAwardRemoteVo* getStationAwardRemoteVo(int64_t stationId) const;
    template <class List>
    void parseLandAwardListMsg(const List& list) {
        mStationAwards.clear();
        for (const auto& record : list) {
            mStationAwards[record.land_id()].parseServermsg(record);
        }
        dispatchEvent(LocalEvent::AWARD_STATION_CHANGE);
    }
    void parseLandAwardUpdateMsg(const CampLandProtocol::pt_camp_land_award& award);

    // Profit: the own faction's held stations and their posts.
    template <class List>
    void parseCampAllLandDetailMsg(int64_t /*campId*/, const List& list) {
        std::vector<LandDetail> lands;
        for (const auto& land : list) {
            LandDetail d{land.land_id(), land.land_lv(), {}};
            for (const auto& p : land.privilege_list()) {
                d.privileges.push_back({p.station_id(), p.has_state() ? std::optional<int64_t>(p.state()) : std::nullopt});
            }
            lands.push_back(std::move(d));
        }
        applyAllLandDetail(lands);
    }
    void applyAllLandDetail(const std::vector<LandDetail>& lands);
    template <class List>
    void parseDailyStateMsg(int64_t state, const List& awardIds) {
        applyDailyState(state, std::vector<int64_t>(awardIds.begin(), awardIds.end()));
    }
    void applyDailyState(int64_t state, const std::vector<int64_t>& awardIds);
    template <class ScopeList, class LogList>
    void parseWarLogMsg(int64_t physical, int64_t maxPhysical, const ScopeList& scopes, const LogList& logs) {
        WarLog log{maxPhysical, physical, {}, {}};
        for (const auto& kv : scopes) {
            log.scopeList.emplace_back(kv.key(), kv.value());
        }
        for (const auto& l : logs) {
            log.logList.push_back({l.type(), l.time(), l.station_id(),
                                   std::vector<std::string>(l.param_list().begin(), l.param_list().end()), l.lang_id()});
        }
        applyWarLog(std::move(log));
    }
    void applyWarLog(WarLog log);
    template <class GoodsList, class ChargeList>
    void parseShopInfoMsg(int64_t campId, int64_t campLv, int64_t curNum, int64_t leftNum, int64_t noNum,
                          const GoodsList& goods, const ChargeList& charges) {
        mShop = ShopInfo{campId, campLv, curNum, leftNum, noNum, {}};
        for (const auto& g : goods) {
            mShop.goodsDic[g.id()].parseServerMsg(g);
        }
        for (const auto& c : charges) {
            mShop.goodsDic[c.charge_gift_info().inter_id()].parseServerChargeMsg(c);
        }
        checkShopFlagState();
        dispatchEvent(LocalEvent::SHOP_INFO_CHANGE);
    }
    void parstShopGoodsMsg(const CampLandProtocol::pt_camp_land_goods& goods);
    template <class ChargeList>
    void parseShopChargeGoodsMsg(const ChargeList& charges) {
        std::vector<const ShopRemoteVo*> changed;
        for (const auto& c : charges) {
            ShopRemoteVo& vo = mShop.goodsDic[c.charge_gift_info().inter_id()];
            vo.parseServerChargeMsg(c);
            changed.push_back(&vo);
        }
        dispatchEvent(LocalEvent::SHOP_GOODS_CHANGE, changed);
    }
    void setPhysical(int64_t value);
    template <class List>
    void parstATKListMsg(const List& list) {
        std::vector<AtkEntry> atk;
        for (const auto& kv : list) {
            atk.push_back({kv.key(), kv.value()});
        }
        applyAtkList(std::move(atk));
    }
    void applyAtkList(std::vector<AtkEntry> list);

    // The red points: the wages, the shop (at most once between restarts), the dungeons.
    void updateAwardFlagState();
    void checkShopFlagState();

    const std::map<int64_t, std::map<int64_t, std::vector<ProfitEntry>>>& getProfitInfo() const { return mProfitInfo; }
    const std::vector<ProfitEntry>* getProfitStation(int64_t profitType, int64_t sumType) const;
    const std::vector<StationPost>& getStationPostDetailList() const { return mStationPosts; }
    // "today" or "yesterday"; any other key answers an empty map.
    const ItemTotals& getProfitAllItem(std::string_view key) const;
    std::optional<int64_t> getDailyState() const { return mDailyState; }
    const WarLog& getMyLogInfo() const { return mWarLog; }
    const ShopInfo& getShopInfo() const { return mShop; }
    int64_t getPhysical() const { return mPhysical; }
    int64_t getMaxPhysical();
    const std::vector<AtkEntry>& getATKList() const { return mAtkList; }
    // The faction's posts whose privilege is of the sum type, shared: the tabs sort it in place.
    std::vector<Post>& getPostListByType(int64_t sumType, std::optional<int64_t> campId = std::nullopt);
    PostMaxNum getPostMaxNumInfo(int64_t sumType, std::optional<int64_t> campId = std::nullopt);
    int64_t getPostState(int64_t postKey, int64_t postIndex) const;
    void setProfitSumChooseType(int64_t sumType, int64_t choice) { mProfitSumChoose[sumType] = choice; }
    int64_t getProfitSumChooseType(int64_t sumType) const;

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
    void parseStationProfitMsg(const LandDetail& land);
    void setFlag(int key, bool value);
    void setDailyRedPoint(bool value);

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
    std::map<int64_t, StationAwardRemoteVo> mStationAwards;
    std::map<int64_t, std::map<int64_t, int64_t>> mPostStates;
    std::map<int64_t, std::map<int64_t, std::vector<ProfitEntry>>> mProfitInfo;
    std::vector<StationPost> mStationPosts;
    ItemTotals mTodayItems;
    ItemTotals mYesterdayItems;
    WarLog mWarLog;
    ShopInfo mShop;
    bool mShopFlagRaised = false;
    int64_t mPhysical = 0;
    std::map<int64_t, int64_t> mProfitSumChoose;

    // Kept across restarts.
    std::optional<int64_t> mDailyState;
    std::vector<AtkEntry> mAtkList;
    std::map<int64_t, std::map<int64_t, std::vector<Post>>> mPostsByType;
    std::map<int64_t, std::map<int64_t, PostMaxNum>> mPostMaxNum;
    std::optional<MainCityInfo> mMainCity;
    std::optional<int64_t> mSelectStationId;
    bool mAutoOpenStationView = false;
    std::optional<bool> mMapInitState;
    std::optional<bool> mLandViewFlagState;
    std::unordered_map<uint64_t, engine::Vector2> mMapPositions;
    std::unordered_map<uint64_t, std::string> mDecorations;
};
