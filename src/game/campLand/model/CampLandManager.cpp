/*
 * Joins the configured map of stations and main cities with what the server reports about them.
 * The lookup maps are filled on first use by guarded parse methods, and the station pointers in
 * them are borrowed from mStations, which owns the objects. Server messages update the per-station
 * records first and dispatch events afterwards, so listeners read current state. Stations newly
 * taken by the own camp also go into a queue that is emptied from its newest end. A restart drops
 * the station records and that queue but keeps the parsed tables.
 */
#include "game/campLand/model/CampLandManager.h"

#include <random>

#include "CampLandProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/ShopRemoteVo.h"
#include "game/campLand/model/vo/StationPostVo.h"
#include "game/campLand/model/vo/StationTiles.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/vo/RewardBaseVo.h"
#include "game/role/model/RoleManager.h"

namespace {

using CampLandMapConst::gridKey;

using StationTiles::forEach;

// The edge list is read as stored with the tile; nothing is computed from its neighbours here.
std::vector<int64_t> dirsOf(const cfg::View& tile) { return StationTiles::ints(tile, "dirs"); }

} // namespace

CampLandManager::CampLandManager(AppContext& ctx) : Model(ctx) { reStart(); }

// Defaulted here, where the Vo types are complete, because a unique_ptr needs the full type to
// delete its object.
CampLandManager::~CampLandManager() = default;

// Clears what was received or collected during a session. The parsed tables and their flags stay,
// so station pointers handed out earlier remain valid, as do the tile position and decoration
// caches.
void CampLandManager::reStart() {
    mRemote.clear();
    mPostStates.clear();
    mProfitInfo.clear();
    mStationPosts.clear();
    mTodayItems.clear();
    mYesterdayItems.clear();
    mWarLog = WarLog{};
    mShop = ShopInfo{};
    mShopFlagRaised = false;
    mPhysical = 0;
    mProfitSumChoose.clear();
    mProgress.reset();
    mPreStates.clear();
    mTaken.clear();
    mCompleteStations.clear();
    mStepPlayerNum.clear();
    mStationAwards.clear();
}

// Reads camp_region once and builds every station index in the same pass, so the indexes agree
// with mStations. Rows whose key is not a number are skipped.
void CampLandManager::parseStationConfig() {
    if (mStationsParsed) {
        return;
    }
    // Set before reading, so a nested call returns at once instead of filling the level and
    // predecessor lists twice.
    mStationsParsed = true;
    ConfigManager::forEachRow("camp_region", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        const std::optional<int64_t> id = key.asNumber();
        if (!id) {
            return;
        }
        auto vo = std::make_unique<StationVo>(*id, row);
        // The raw pointer is taken before the unique_ptr moves into mStations at the end of the
        // row. The object itself does not move, so the indexes stay correct.
        const StationVo* station = vo.get();
        mStationsByIcon[gridKey(station->getSubPostion())] = station;
        forEach(row.getTable("pos"), [&](const cfg::View& tile) {
            // If two stations list the same tile, the row read later owns it here.
            mRanges[gridKey(tile.getInt("posX"), tile.getInt("posY"))] =
                RangeInfo{station->getCampId(), *id, dirsOf(tile)};
        });
        mStationsByLevel[station->getCampId()][station->getCampLevel()].push_back(station);
        for (int64_t pre : station->getPreList()) {
            // Inverts the predecessor list: if station 7 names 3 and 5 as predecessors, 7 is added
            // under both 3 and 5. A report on station 3 can then find the stations that follow it.
            mPreRelation[pre].push_back(*id);
        }
        mStations[*id] = std::move(vo);
    });
}

void CampLandManager::parseMainCityConfig() {
    if (mMainCitiesParsed) {
        return;
    }
    mMainCitiesParsed = true;
    ConfigManager::forEachRow("camp_region_station", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        const std::optional<int64_t> camp = key.asNumber();
        if (!camp) {
            return;
        }
        // The icon tile and the covered tiles go into separate maps, because a tap on the icon
        // position and a lookup of any covered tile are answered by different getters.
        mMainCityByIcon[gridKey(row.getInt("subPosX"), row.getInt("subPosY"))] = *camp;
        forEach(row.getTable("pos"), [&](const cfg::View& tile) {
            mMainCityRanges[gridKey(tile.getInt("posX"), tile.getInt("posY"))] = MainCityRange{*camp, dirsOf(tile)};
        });
    });
}

void CampLandManager::parseGiftConfig() {
    if (mGiftsParsed) {
        return;
    }
    mGiftsParsed = true;
    ConfigManager::forEachRow("camp_privilege_award", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const std::optional<int64_t> id = key.asNumber()) {
            // Held by shared_ptr because a gift is shared between this table and the privileges
            // that name it.
            auto vo = std::make_shared<PropsVo>();
            vo->setRewardBaseVo(RewardBaseVo(row));
            mGifts[*id] = std::move(vo);
        }
    });
}

void CampLandManager::parsePostConfig() {
    if (mPostsParsed) {
        return;
    }
    mPostsParsed = true;
    ConfigManager::forEachRow("camp_region_post", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const std::optional<int64_t> id = key.asNumber()) {
            mPosts[*id] = std::make_unique<StationPostVo>(*id, row);
        }
    });
}

// Builds the privileges, each with its daily gift already attached. getGiftVo loads the gift table
// itself, so the two tables need no particular load order.
void CampLandManager::parseProfitConfig() {
    if (mProfitsParsed) {
        return;
    }
    mProfitsParsed = true;
    PropsManager& props = ctx().modules().get<PropsManager>();
    ConfigManager::forEachRow("camp_privilege", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const std::optional<int64_t> id = key.asNumber()) {
            const int64_t award = row.getInt("award");
            // An award of 0 or less means the privilege has no gift. A positive id that finds none
            // is logged, and the privilege is still created with a null gift.
            std::shared_ptr<const PropsVo> gift = award > 0 ? getGiftVo(award) : nullptr;
            if (award > 0 && !gift) {
                log_warn("territory: a privilege names a daily gift the table lacks", *id, award);
            }
            mProfits[*id] = std::make_unique<PostProfitVo>(*id, row, std::move(gift), props);
        }
    });
}

const std::map<int64_t, std::unique_ptr<StationVo>>& CampLandManager::getAllStations() {
    parseStationConfig();
    return mStations;
}

const StationVo* CampLandManager::getStationVo(int64_t stationId) {
    parseStationConfig();
    auto it = mStations.find(stationId);
    return it == mStations.end() ? nullptr : it->second.get();
}

// Same lookup as getStationVo, for ids that come from the server. The set remembers unknown ids,
// so each is logged once however often the server repeats it.
const StationVo* CampLandManager::stationFor(int64_t stationId) {
    const StationVo* vo = getStationVo(stationId);
    if (!vo && mWarnedStations.insert(stationId).second) {
        log_warn("territory: a station from the server has no camp_region row", stationId);
    }
    return vo;
}

int64_t CampLandManager::maxValueOf(const StationVo& vo) { return vo.getMaxValue(); }

const StationVo* CampLandManager::getStationVoByMapIdx(int64_t x, int64_t y) {
    parseStationConfig();
    auto it = mStationsByIcon.find(gridKey(x, y));
    return it == mStationsByIcon.end() ? nullptr : it->second;
}

const CampLandManager::RangeInfo* CampLandManager::getRangeInfo(int64_t x, int64_t y) {
    parseStationConfig();
    auto it = mRanges.find(gridKey(x, y));
    return it == mRanges.end() ? nullptr : &it->second;
}

// Searches the point lists of all stations and returns 0 when none contains the tile. Stations are
// visited by ascending id, so the lowest id wins if two share a point. The cost grows with the
// whole map, whereas getRangeInfo is a single keyed lookup.
int64_t CampLandManager::getStastionIdByPosition(int64_t x, int64_t y) {
    for (const auto& [id, vo] : getAllStations()) {
        for (const GridPos& p : vo->getStationPointList()) {
            if (p.x == x && p.y == y) {
                return id;
            }
        }
    }
    return 0;
}

// The stations that name this one as a predecessor, or null when there are none. The pointer
// refers to the index itself.
const std::vector<int64_t>* CampLandManager::getPreStationRelation(int64_t stationId) {
    parseStationConfig();
    auto it = mPreRelation.find(stationId);
    return it == mPreRelation.end() ? nullptr : &it->second;
}

std::vector<const StationVo*> CampLandManager::getNewStationList(int64_t campLevel) {
    parseStationConfig();
    // A player without a camp is shown the stations of camp 1.
    const int64_t camp = ownCamp() > 0 ? ownCamp() : 1;
    auto byCamp = mStationsByLevel.find(camp);
    if (byCamp == mStationsByLevel.end()) {
        return {};
    }
    auto level = byCamp->second.find(campLevel);
    return level == byCamp->second.end() ? std::vector<const StationVo*>{} : level->second;
}

std::optional<int64_t> CampLandManager::getMainCityCfgInfo(int64_t x, int64_t y) {
    parseMainCityConfig();
    auto it = mMainCityByIcon.find(gridKey(x, y));
    return it == mMainCityByIcon.end() ? std::nullopt : std::optional<int64_t>(it->second);
}

// Reads the row directly and does not need parseMainCityConfig. An unknown camp gives no position
// rather than tile 0, 0.
std::optional<CampLandManager::GridPos> CampLandManager::getMainCityPosition(int64_t campId) {
    const cfg::View row = ConfigManager::getConfig("camp_region_station", campId);
    if (!row) {
        return std::nullopt;
    }
    return GridPos{int32_t(row.getInt("subPosX")), int32_t(row.getInt("subPosY"))};
}

const CampLandManager::MainCityRange* CampLandManager::getMainCityRangeInfo(int64_t x, int64_t y) {
    parseMainCityConfig();
    auto it = mMainCityRanges.find(gridKey(x, y));
    return it == mMainCityRanges.end() ? nullptr : &it->second;
}

cfg::View CampLandManager::getMainCityRangeList(int64_t campId) const {
    const cfg::View row = ConfigManager::getConfig("camp_region_station", campId);
    return row ? row.getTable("pos") : cfg::View();
}

std::shared_ptr<const PropsVo> CampLandManager::getGiftVo(int64_t awardId) {
    parseGiftConfig();
    auto it = mGifts.find(awardId);
    return it == mGifts.end() ? nullptr : it->second;
}

const StationPostVo* CampLandManager::getPostVo(int64_t stationId, int64_t stationLevel) {
    parsePostConfig();
    // The table key packs both numbers: station 12 at level 3 is row 1203. This stays unambiguous
    // only while levels are below 100.
    auto it = mPosts.find(stationId * 100 + stationLevel);
    return it == mPosts.end() ? nullptr : it->second.get();
}

const PostProfitVo* CampLandManager::getProfitVo(int64_t privilegeId) {
    parseProfitConfig();
    auto it = mProfits.find(privilegeId);
    return it == mProfits.end() ? nullptr : it->second.get();
}

// Returns the station's server record and creates it on first use, so callers always get a
// reference.
StationRemoteVo& CampLandManager::remote(int64_t stationId) {
    auto it = mRemote.find(stationId);
    if (it == mRemote.end()) {
        // Called only for its warning; a station the table lacks still gets a record.
        stationFor(stationId);
        it = mRemote.emplace(stationId, StationRemoteVo(stationId)).first;
    }
    return it->second;
}

StationRemoteVo& CampLandManager::updateBase(const CampLandProtocol::pt_camp_land& record) {
    StationRemoteVo& vo = remote(record.station_id());
    vo.parseBaseMsg(record);
    return vo;
}

// Applies one station report and then tells the listeners. The order matters: the previous holder
// has to be read before the record is overwritten, and the general change event goes out last,
// when the other state is already updated.
void CampLandManager::parseCampLandInfoMsg(const CampLandProtocol::pt_camp_land& land, int64_t state) {
    auto before = mRemote.find(land.station_id());
    // 0 stands both for a station not reported before and for one nobody held.
    const int64_t previousCamp = before == mRemote.end() ? 0 : before->second.getCampId();
    StationRemoteVo& vo = updateBase(land);
    // Only state 1 counts as finished; any other value stores false.
    setPreState(land.station_id(), state == 1);
    if (land.camp_id() > 0) {
        // A held station is marked as taken, and the stations that follow it are told that this
        // predecessor is done.
        parseMiniStationMsg({land.station_id()});
        if (const std::vector<int64_t>* next = getPreStationRelation(land.station_id())) {
            // A copy: a listener may ask for the table again.
            const std::vector<int64_t> ids = *next;
            for (int64_t id : ids) {
                dispatchEvent(LocalEvent::CS_STATION_PRE_STATE, id, true);
            }
        }
        // Queues the station only when it passes from no holder to the own camp. With own camp 2,
        // a change from 0 to 2 is queued, while 1 to 2 or a repeated 2 is not.
        if (previousCamp <= 0 && land.camp_id() == ownCamp()) {
            addCompleteStation(land.station_id());
        }
    }
    dispatchEvent(LocalEvent::STATION_INFO_CHANGE, vo);
}

const StationRemoteVo* CampLandManager::getRemoteStation(int64_t stationId) const {
    auto it = mRemote.find(stationId);
    return it == mRemote.end() ? nullptr : &it->second;
}

// Goes by the holder and not by a level: true once the stored report names a camp, false for a
// station not reported yet.
bool CampLandManager::isMaxLevel(int64_t stationId) const {
    const StationRemoteVo* vo = getRemoteStation(stationId);
    return vo && vo->getCampId() > 0;
}

void CampLandManager::setPreState(int64_t stationId, bool isFinish) {
    mPreStates[stationId] = isFinish;
    dispatchEvent(LocalEvent::STATION_PRE_STATE_CHANGE, stationId);
}

// An empty result means the state was not reported, which differs from a reported false.
std::optional<bool> CampLandManager::getPreState(int64_t stationId) const {
    auto it = mPreStates.find(stationId);
    return it == mPreStates.end() ? std::nullopt : std::optional<bool>(it->second);
}

void CampLandManager::parseMiniStationMsg(const std::vector<int64_t>& list) {
    // Ids already in the set are ignored here, but the event carries the full list as received.
    mTaken.insert(list.begin(), list.end());
    dispatchEvent(LocalEvent::MINI_STATION_STATE_CHANGE, list);
}

// Does nothing while the territory feature is closed, so no station is queued and no event is
// raised.
void CampLandManager::addCompleteStation(int64_t stationId) {
    if (!landOpen()) {
        return;
    }
    mCompleteStations.push_back(stationId);
    dispatchEvent(LocalEvent::CS_SHOP_INFO);
    dispatchEvent(LocalEvent::STATION_COMPLETE_NUM_CHANAGE);
}

// Puts a station back at the end that getCompleteStationId takes from, so it is the next one
// returned. Unlike addCompleteStation, it skips the feature check and does not raise CS_SHOP_INFO.
void CampLandManager::requeueCompleteStation(int64_t stationId) {
    mCompleteStations.push_back(stationId);
    dispatchEvent(LocalEvent::STATION_COMPLETE_NUM_CHANAGE);
}

// Takes the newest station first: after adding 4 and then 9, the calls return 9, 4 and then
// nothing. The number event is raised even when the queue was empty.
std::optional<int64_t> CampLandManager::getCompleteStationId() {
    std::optional<int64_t> id;
    if (!mCompleteStations.empty()) {
        id = mCompleteStations.back();
        mCompleteStations.pop_back();
    }
    dispatchEvent(LocalEvent::STATION_COMPLETE_NUM_CHANAGE);
    return id;
}

void CampLandManager::parseStateionRecommend(int64_t physical, int64_t maxPhysical,
                                             std::vector<std::pair<int64_t, int64_t>> list) {
    mMainCity = MainCityInfo{physical, maxPhysical, std::move(list)};
    dispatchEvent(LocalEvent::MAIN_CITY_INFO_CHANGE);
}

int64_t CampLandManager::getStepPlayerNum(int64_t rankId) const {
    auto it = mStepPlayerNum.find(rankId);
    return it == mStepPlayerNum.end() ? 0 : it->second;
}

void CampLandManager::setLandViewFlagState(bool state) {
    // Setting the same state again raises no event, which also stops a listener that sets it back
    // from looping.
    if (mLandViewFlagState == state) {
        return;
    }
    mLandViewFlagState = state;
    dispatchEvent(LocalEvent::LAND_VIEW_FLAG_STATE_CHANGE);
}

// Only odd rows have a position: y = 4 gives nothing, y = 5 gives a point. The point is computed
// once per tile and then served from the cache.
std::optional<engine::Vector2> CampLandManager::getMapPosition(int64_t x, int64_t y) {
    if (y % 2 == 0) {
        return std::nullopt;
    }
    const uint64_t key = gridKey(x, y);
    auto it = mMapPositions.find(key);
    if (it == mMapPositions.end()) {
        it = mMapPositions.emplace(key, CampLandMapConst::getPositionByGrid(x, y)).first;
    }
    return it->second;
}

// Picks a random decoration the first time a tile is asked for and remembers it, so the tile looks
// the same on each redraw. Both bounds are included: a pick of 105 gives campLandMap.ele105.png.
const std::string& CampLandManager::getDecorateImageDic(int64_t x, int64_t y) {
    const uint64_t key = gridKey(x, y);
    auto it = mDecorations.find(key);
    if (it == mDecorations.end()) {
        std::uniform_int_distribution<int> pick(101, 109);
        // Appended in place: GCC 12 at -O3 misreads the bounds of a chain of temporaries here.
        std::string image = "campLandMap.ele";
        image += std::to_string(pick(ctx().random()));
        image += ".png";
        it = mDecorations.emplace(key, std::move(image)).first;
    }
    return it->second;
}

int64_t CampLandManager::ownCamp() const {
    // The own role's faction: the faction feature sits above the territory.
    const RoleManager* role = ctx().modules().find<RoleManager>();
    return role ? role->getRoleVo().getCampId() : 0;
}

// Returns 0 while the role module or its base data is absent, so callers must treat 0 as unknown
// and not as a player.
int64_t CampLandManager::ownRoleId() const {
    const RoleManager* role = ctx().modules().find<RoleManager>();
    return role && role->getRoleBaseVoPtr() ? role->getRoleBaseVoPtr()->getID() : 0;
}

// Counts as closed while the module that tracks open features is absent.
bool CampLandManager::landOpen() const {
    const ModuleOpenManager* open = ctx().modules().find<ModuleOpenManager>();
    return open && open->getIsModuleOpenByTid(ModuleOpenConst::FunctionId::ForceLand);
}

