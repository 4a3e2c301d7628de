// The profit half of the territory model: posts and privileges of the held stations, wages,
// war log, shop, stamina, prerequisite lists, clear awards and the red points.
#include <algorithm>
#include <set>

#include "CampLandProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/CampLandHooks.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/props/model/vo/PropsVo.h"

namespace {

// Adds up counts per item id. try_emplace leaves an existing entry as it is, so a repeated id
// takes the second branch: 3 and then 2 of one item end as 5.
void addItem(CampLandManager::ItemTotals& totals, int64_t tid, int64_t count) {
    auto [it, fresh] = totals.try_emplace(tid, ItemCount{tid, count});
    if (!fresh) {
        it->second.count += count;
    }
}

// A missing state counts as Living, matching how parseStationProfitMsg reads it, so a post listed
// without a state keeps its station in the list. A station with no posts listed fails the any_of
// test and is left out.
bool heldOrObtained(const CampLandManager::PrivilegeState& p) {
    const int64_t state = p.state.value_or(CampLandConst::PostState::Living);
    return state == CampLandConst::PostState::Living || state == CampLandConst::PostState::Opening;
}

} // namespace

// Treats the message as the full picture: station list, profit entries and today's totals are
// emptied first and rebuilt land by land, since adding to the old totals would count the same
// posts twice. The event goes out last, when the list is already sorted.
void CampLandManager::applyAllLandDetail(const std::vector<LandDetail>& lands) {
    mStationPosts.clear();
    mProfitInfo.clear();
    mTodayItems.clear();
    for (const LandDetail& land : lands) {
        parseStationProfitMsg(land);
        if (std::any_of(land.privileges.begin(), land.privileges.end(), heldOrObtained)) {
            mStationPosts.push_back({land.landId, land.landLv, land.privileges});
        }
    }
    // By size, then the larger id first; a station without a row sorts as size 0.
    const auto scopeOf = [this](int64_t id) {
        const StationVo* vo = getStationVo(id);
        return vo ? vo->getScope() : 0;
    };
    // Example: id 5 and id 9 of size 1 and id 3 of size 2 come out as 9, 5, 3.
    std::stable_sort(mStationPosts.begin(), mStationPosts.end(), [&](const StationPost& a, const StationPost& b) {
        const int64_t sa = scopeOf(a.stationId);
        const int64_t sb = scopeOf(b.stationId);
        return sa != sb ? sa < sb : a.stationId > b.stationId;
    });
    dispatchEvent(LocalEvent::All_STATION_DETAIL);
}

void CampLandManager::parseStationProfitMsg(const LandDetail& land) {
    // Station and level packed into one number: station 12 at level 2 gives 1202.
    // getPostListByType divides by 100 to get the station back, which holds while levels stay
    // below 100.
    const int64_t postKey = land.landId * 100 + land.landLv;
    std::map<int64_t, int64_t> states;
    for (const PrivilegeState& p : land.privileges) {
        const int64_t state = p.state.value_or(CampLandConst::PostState::Living);
        states[p.index] = state;
        // Recorded before the configuration is looked up, so getPostState can answer even when the
        // post row is missing and the function returns early.
        mPostStates[postKey][p.index] = state;
    }
    // May be null for a station the table lacks; the pointer goes into the profit entries
    // unchecked, so readers have to test it.
    const StationVo* station = stationFor(land.landId);
    const StationPostVo* posts = getPostVo(land.landId, land.landLv);
    if (posts == nullptr) {
        log_warn("territory: a held station level has no camp_region_post row", postKey);
        return;
    }
    for (const Post& post : posts->getPostList()) {
        const PostProfitVo* profit = getProfitVo(post.priviledge);
        if (profit == nullptr) {
            log_warn("territory: a post names a privilege the table lacks", post.postId, post.priviledge);
            continue;
        }
        auto found = states.find(post.id);
        // Stays empty for a configured post the detail did not list, unlike a listed post without
        // a state, which was turned into Living above.
        const std::optional<int64_t> state =
            found == states.end() ? std::nullopt : std::optional<int64_t>(found->second);
        mProfitInfo[profit->getProfitType()][profit->getSumType()].push_back(
            {profit->getSumType(), station, profit, state});
        // An empty optional compares unequal to Living, so unlisted posts add nothing to today's
        // items. Obtained posts in other states still get a profit entry but no items.
        if (state == CampLandConst::PostState::Living) {
            for (const auto& gift : profit->getDailyAwardList()) {
                if (gift) {
                    addItem(mTodayItems, gift->getTid(), gift->getCount());
                }
            }
        }
    }
}

// Rebuilds yesterday's items from the gift ids; an id named twice is counted twice. The state must
// be stored before updateAwardFlagState, which reads it from the member.
void CampLandManager::applyDailyState(int64_t state, const std::vector<int64_t>& awardIds) {
    mYesterdayItems.clear();
    for (int64_t id : awardIds) {
        if (std::shared_ptr<const PropsVo> gift = getGiftVo(id)) {
            addItem(mYesterdayItems, gift->getTid(), gift->getCount());
        } else {
            log_warn("territory: the wages name a gift the table lacks", id);
        }
    }
    mDailyState = state;
    updateAwardFlagState();
    dispatchEvent(LocalEvent::DAILY_STATE_CHANGE);
}

// While the territory is closed the flag keeps its last value. Before any wage state has arrived
// the empty optional differs from HadNone, so the flag is set to false.
void CampLandManager::updateAwardFlagState() {
    if (!landOpen()) {
        return;
    }
    setFlag(CampLandConst::FlagKey::CampLandAward, mDailyState == CampLandConst::DayAwardState::HadNone);
}

void CampLandManager::applyWarLog(WarLog log) {
    mWarLog = std::move(log);
    // Newest first; the stable sort keeps entries of the same time in the order they were
    // received.
    std::stable_sort(mWarLog.logList.begin(), mWarLog.logList.end(),
                     [](const WarLogEntry& a, const WarLogEntry& b) { return a.time > b.time; });
    dispatchEvent(LocalEvent::LAND_WAR_LOG_INFO);
}

void CampLandManager::parstShopGoodsMsg(const CampLandProtocol::pt_camp_land_goods& goods) {
    ShopRemoteVo& vo = mShop.goodsDic[goods.id()];
    vo.parseServerMsg(goods);
    // A normal purchase: info, not an error.
    log_info("单个商品更新 = ", goods.id());
    // The pointer leads into mShop.goodsDic. Listeners must not keep it beyond the event, because
    // parseShopInfoMsg replaces the whole map.
    dispatchEvent(LocalEvent::SHOP_GOODS_CHANGE, std::vector<const ShopRemoteVo*>{&vo});
    checkShopFlagState();
}

// Works as a latch: once something buyable has set the flag, later calls return at once and leave
// it untouched, even after a purchase.
void CampLandManager::checkShopFlagState() {
    if (mShopFlagRaised || !landOpen()) {
        return;
    }
    const bool buyable = std::any_of(mShop.goodsDic.begin(), mShop.goodsDic.end(), [](const auto& entry) {
        return entry.second.getState() == CampLandConst::GoodsState::Buy && entry.second.getBuyState() == 0;
    });
    setFlag(CampLandConst::FlagKey::CampLandShop, buyable);
    // Remains false when nothing is buyable, so goods arriving later can still raise the flag.
    mShopFlagRaised = buyable;
}

// The value is stored first because physicalCheck compares the member with the challenge cost.
void CampLandManager::setPhysical(int64_t value) {
    mPhysical = value;
    physicalCheck();
    dispatchEvent(LocalEvent::PHYSICAL_CHANGE);
}

void CampLandManager::physicalCheck() {
    if (!landOpen()) {
        return;
    }
    CampHallManager& hall = ctx().modules().get<CampHallManager>();
    const CampStepVo* row = hall.getStepCfgInfo(hall.getStep());
    const bool inProgress = mProgress && !mProgress->list.empty();
    // Reaching the cost exactly is enough: with a cost of 20, stamina 20 lights the flag and 19
    // does not. A rank without a row, or an absent or empty progress list, turns it off.
    const bool on = row != nullptr && mPhysical >= row->getCastPhysical() && inProgress;
    setFlag(CampLandConst::FlagKey::CampLandDup, on);
    setDailyRedPoint(on);
}

int64_t CampLandManager::getMaxPhysical() {
    CampHallManager& hall = ctx().modules().get<CampHallManager>();
    const CampStepVo* row = hall.getStepCfgInfo(hall.getStep());
    return row ? row->getMaxPhysical() : 0;
}

void CampLandManager::applyAtkList(std::vector<AtkEntry> list) {
    // Ascending by state, so taken stations (1) follow those with state 0; equal states keep their
    // received order.
    std::stable_sort(list.begin(), list.end(), [](const AtkEntry& a, const AtkEntry& b) { return a.state < b.state; });
    mAtkList = std::move(list);
}

const StationAwardRemoteVo* CampLandManager::getStationAwardRemoteVo(int64_t stationId) const {
    auto it = mStationAwards.find(stationId);
    return it == mStationAwards.end() ? nullptr : &it->second;
}

// State 0 stores or refreshes the award, any other state removes it. Erasing an unknown station
// does nothing, and the event is sent either way.
void CampLandManager::parseLandAwardUpdateMsg(const CampLandProtocol::pt_camp_land_award& award) {
    if (award.state() == 0) {
        mStationAwards[award.land_id()].parseServermsg(award);
    } else {
        mStationAwards.erase(award.land_id());
    }
    dispatchEvent(LocalEvent::AWARD_STATION_CHANGE);
}

// Null when no held post falls under the pair. The pointer leads into mProfitInfo, which
// applyAllLandDetail clears, so fetch it again after each detail.
const std::vector<CampLandManager::ProfitEntry>* CampLandManager::getProfitStation(int64_t profitType,
                                                                                    int64_t sumType) const {
    auto byType = mProfitInfo.find(profitType);
    if (byType == mProfitInfo.end()) {
        return nullptr;
    }
    auto bySum = byType->second.find(sumType);
    return bySum == byType->second.end() ? nullptr : &bySum->second;
}

const CampLandManager::ItemTotals& CampLandManager::getProfitAllItem(std::string_view key) const {
    static const ItemTotals kNone;
    if (key == "today") {
        return mTodayItems;
    }
    if (key == "yesterday") {
        return mYesterdayItems;
    }
    return kNone;
}

// Builds the list once per faction and sum type, then returns the same vector, including any order
// the tabs gave it. The counts for getPostMaxNumInfo are filled in the same pass.
std::vector<CampLandManager::Post>& CampLandManager::getPostListByType(int64_t sumType, std::optional<int64_t> campId) {
    const int64_t camp = campId.value_or(ownCamp());
    auto& lists = mPostsByType[camp];
    auto found = lists.find(sumType);
    if (found != lists.end()) {
        return found->second;
    }
    // The entry exists before the scan, so an empty result is cached too and not searched for
    // again.
    std::vector<Post>& list = lists[sumType];
    // The loop reads mPosts directly, so the table has to be loaded by now.
    parsePostConfig();
    // A station counts once, though both its levels have posts.
    std::set<int64_t> stations;
    for (const auto& [key, vo] : mPosts) {
        const StationVo* station = getStationVo(key / 100);
        if (station == nullptr || station->getCampId() != camp) {
            continue;
        }
        for (const Post& post : vo->getPostList()) {
            const PostProfitVo* profit = getProfitVo(post.priviledge);
            if (profit == nullptr || profit->getSumType() != sumType) {
                continue;
            }
            list.push_back(post);
            // Keys 1201 and 1202 both insert station 12, which the set holds once, while the posts
            // of both levels go into the list and its count.
            stations.insert(key / 100);
        }
    }
    mPostMaxNum[camp][sumType] = PostMaxNum{int64_t(stations.size()), int64_t(list.size())};
    return list;
}

CampLandManager::PostMaxNum CampLandManager::getPostMaxNumInfo(int64_t sumType, std::optional<int64_t> campId) {
    const int64_t camp = campId.value_or(ownCamp());
    auto byCamp = mPostMaxNum.find(camp);
    if (byCamp == mPostMaxNum.end() || byCamp->second.count(sumType) == 0) {
        // Called for its side effect: it fills mPostMaxNum for this faction and sum type.
        getPostListByType(sumType, camp);
    }
    return mPostMaxNum[camp][sumType];
}

// postKey is station id times 100 plus level, as built in parseStationProfitMsg. A station level
// or post that no detail has named answers None.
int64_t CampLandManager::getPostState(int64_t postKey, int64_t postIndex) const {
    auto byKey = mPostStates.find(postKey);
    if (byKey == mPostStates.end()) {
        return CampLandConst::PostState::None;
    }
    auto byIndex = byKey->second.find(postIndex);
    return byIndex == byKey->second.end() ? CampLandConst::PostState::None : byIndex->second;
}

// Falls back to choice 1 until a window has stored another.
int64_t CampLandManager::getProfitSumChooseType(int64_t sumType) const {
    auto it = mProfitSumChoose.find(sumType);
    return it == mProfitSumChoose.end() ? 1 : it->second;
}

// Without the faction module the value is dropped, not kept for later.
void CampLandManager::setFlag(int key, bool value) {
    if (CampHallFaction* faction = ctx().modules().find<CampHallFaction>()) {
        faction->setFlagValue(key, value);
    }
}

// The module and its callback are both optional; if either is absent, the red point is left alone.
void CampLandManager::setDailyRedPoint(bool value) {
    const CampLandHooks* hooks = ctx().modules().find<CampLandHooks>();
    if (hooks && hooks->setDailyRedPoint) {
        hooks->setDailyRedPoint(value);
    }
}
