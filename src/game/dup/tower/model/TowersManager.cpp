/*
 * Holds the trial tower's state: the floors from the config table, the stars, attributes, running
 * trace and settlement from the server, and the red point derived from them. The parse methods
 * take the server's data, pass single values through setters that send an event on a change, and
 * update floors and attributes in place. An attribute object is shared by the dictionary, the shop
 * list and the owned dictionary, so an update through one is seen in the others. Changes that can
 * affect the red point end in redPointTower, which pushes it on only when it differs from the last
 * one.
 */
#include "game/dup/tower/model/TowersManager.h"

#include <algorithm>

#include "TowerProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/tower/model/TowerShopRedPointManager.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"

namespace P = TowerProtocol;

TowersManager::TowersManager(AppContext& ctx) : Model(ctx) {
    // Floors in floor order, so that the index of a floor is its place in the list. The table
    // comes in key order, which is floor order in the shipped table: sorted only when not.
    if (const cfg::View table = ConfigManager::getConfig(kConfig)) {
        mFloors.reserve(table.size());
    }
    // The row key is the dup id; a row whose key is not a number is left out.
    ConfigManager::forEachRow(kConfig, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (std::optional<int64_t> dupId = key.asNumber()) {
            mFloors.emplace_back(row, *dupId);
        }
    });
    const auto byFloor = [](const TowerVo& a, const TowerVo& b) { return a.getFloor() < b.getFloor(); };
    if (!std::is_sorted(mFloors.begin(), mFloors.end(), byFloor)) {
        std::stable_sort(mFloors.begin(), mFloors.end(), byFloor);
    }
    // Both indexes pair a key with a position in mFloors and must ascend by key for the binary
    // search in indexOf. The floor index does so already because mFloors is in floor order; the
    // dup id index needs its own sort.
    mIndexByFloor.reserve(mFloors.size());
    mIndexByDupId.reserve(mFloors.size());
    for (size_t i = 0; i < mFloors.size(); ++i) {
        mIndexByFloor.emplace_back(mFloors[i].getFloor(), i);
        mIndexByDupId.emplace_back(mFloors[i].getDupID(), i);
    }
    std::sort(mIndexByDupId.begin(), mIndexByDupId.end());
}

TowersManager::~TowersManager() = default;

// Floors.

std::optional<size_t> TowersManager::indexOf(const Index& index, int64_t key) {
    // Finds the first entry whose key is not below the one sought, so the key still has to be
    // compared. With keys 1, 2 and 5, a search for 3 lands on 5 and gives nothing.
    auto it = std::lower_bound(index.begin(), index.end(), key,
                               [](const std::pair<int64_t, size_t>& e, int64_t k) { return e.first < k; });
    if (it == index.end() || it->first != key) {
        return std::nullopt;
    }
    return it->second;
}

TowerVo* TowersManager::floorVo(int64_t floor) {
    const std::optional<size_t> i = indexOf(mIndexByFloor, floor);
    return i ? &mFloors[*i] : nullptr;
}

const TowerVo* TowersManager::getFloorData(std::optional<int64_t> floor) const {
    // Without a floor the selected one is meant.
    const std::optional<size_t> i = indexOf(mIndexByFloor, floor.value_or(mSelectFloor));
    return i ? &mFloors[*i] : nullptr;
}

const TowerVo* TowersManager::getFloorByDupId(int64_t dupId) const {
    const std::optional<size_t> i = indexOf(mIndexByDupId, dupId);
    return i ? &mFloors[*i] : nullptr;
}

int64_t TowersManager::getStarNum(int64_t floor) const {
    const TowerVo* vo = getFloorData(floor);
    if (!vo) {
        return 0; // the server may name a floor the table lacks
    }
    // The server sends no star records for floors already at three stars.
    return vo->getStarNum() <= 0 && floor <= mMaxFloor ? 3 : vo->getStarNum();
}

std::vector<const TowerVo*> TowersManager::getTowerList() const {
    // The list reaches 25 floors past the highest one: a highest floor of 10 gives 35, while 0 and
    // 1 both give 25. Stopping at the first floor beyond the limit relies on mFloors being in
    // floor order.
    const int64_t limit = mMaxFloor > 1 ? mMaxFloor + 25 : 25;
    std::vector<const TowerVo*> list;
    for (const TowerVo& vo : mFloors) {
        if (vo.getFloor() > limit) {
            break;
        }
        list.push_back(&vo);
    }
    return list;
}

// An unchanged value sends no event, so the parse methods can pass in every value they receive.
// The other setters that send events have the same guard.
void TowersManager::setMaxFloor(int64_t floor) {
    if (floor == mMaxFloor) {
        return;
    }
    mMaxFloor = floor;
    dispatchEvent(LocalEvent::MAX_FLOOR_CHANGE);
}

void TowersManager::setMaxCompleteFloor(int64_t floor) {
    // Kept within the table's size: with 100 floors, a highest floor of 100 asks for 101 and gets
    // 100.
    mNextFloor = std::min<int64_t>(floor, int64_t(mFloors.size()));
}

int64_t TowersManager::getMinCompleteFloor() const {
    // The records are in floor order, so the first hit is the lowest floor short of three stars. A
    // record without stars at or below mMaxFloor counts as three in getStarNum and is passed over.
    // If nothing is short, the next floor is the answer.
    for (const auto& record : mServerFloors) {
        if (record->floor() > 0 && getStarNum(record->floor()) < 3) {
            return record->floor();
        }
    }
    return mNextFloor;
}

void TowersManager::setSelectFloor(int64_t floor) {
    if (floor == mSelectFloor) {
        return;
    }
    mSelectFloor = floor;
    dispatchEvent(LocalEvent::FLOOR_CHANGE);
}

void TowersManager::setHistoryStar(int64_t stars) {
    if (stars == mHistoryStar) {
        return;
    }
    mHistoryStar = stars;
    dispatchEvent(LocalEvent::HISTORY_STAR_CHANGE);
}

void TowersManager::setCurStar(int64_t stars) {
    if (stars == mCurStar) {
        return;
    }
    mCurStar = stars;
    dispatchEvent(LocalEvent::CUR_STAR_CHANGE);
    // The stars in hand are one of the conditions in isRedPointForAttItem, so a new total can
    // switch the red point.
    redPointTower();
}

void TowersManager::updateFloorStars(const P::pt_tower_floor& record) {
    // A floor the table lacks has no object to update; the callers still keep its record in
    // mServerFloors.
    if (TowerVo* vo = floorVo(record.floor())) {
        vo->parseServerTowerInfo(record.star_list());
    }
}

// getMinCompleteFloor takes the first match and so needs this order after each change to the list.
void TowersManager::sortServerFloors() {
    std::stable_sort(mServerFloors.begin(), mServerFloors.end(),
                     [](const auto& a, const auto& b) { return a->floor() < b->floor(); });
}

void TowersManager::markOwned(const std::shared_ptr<TowerAttVo>& vo) { mMyAttDic[vo->getAttKey()] = vo; }

void TowersManager::parseTowerInfoListMsg(int64_t historyStar, int64_t curStar, int64_t maxFloor,
                                          const Repeated<P::pt_tower_floor>& list, int64_t fight,
                                          const Repeated<P::pt_tower_attr>& attrList) {
    setHistoryStar(historyStar);
    setMaxFloor(maxFloor);
    setMaxCompleteFloor(maxFloor + 1);
    setAttFightNum(fight);
    setCurStar(curStar);
    // This message carries the full list, so the old records go first; parseTowerInfoMsg carries
    // one floor and appends it.
    mServerFloors.clear();
    for (const P::pt_tower_floor& record : list) {
        updateFloorStars(record);
        mServerFloors.push_back(std::make_shared<P::pt_tower_floor>(record));
    }
    sortServerFloors();
    for (const P::pt_tower_attr& record : attrList) {
        auto vo = std::make_shared<TowerAttVo>();
        vo->parseServerTowerAttMsg(record, maxFloor);
        // The new object replaces the old one under the same key here, in the shop list and, when
        // it is open or has a level, among the owned ones.
        mAttDic[vo->getAttKey()] = vo;
        AddAttShopArr(vo);
        if (vo->isOpen() || vo->getLevel() > 0) {
            markOwned(vo);
        }
    }
    // A list sent again replaces the records the owned list was built from.
    mMyAttArr.reset();
    // Recomputed although setCurStar may already have done so: at that point the floors and
    // attributes of this message were not yet read.
    redPointTower();
    dispatchEvent(LocalEvent::FLOOR_LIST_UPDATE);
}

void TowersManager::parseTowerInfoMsg(int64_t historyStar, int64_t curStar, int64_t maxFloor,
                                      const P::pt_tower_floor& info) {
    setHistoryStar(historyStar);
    setMaxFloor(maxFloor);
    setMaxCompleteFloor(maxFloor + 1);
    setCurStar(curStar);
    updateFloorStars(info);
    mServerFloors.push_back(std::make_shared<P::pt_tower_floor>(info));
    sortServerFloors();
    for (const auto& vo : mAttShop) {
        // The attribute must learn the new highest floor before isOpen is asked, so that one
        // opened by this floor joins the owned ones at once.
        vo->setCurFloor(maxFloor);
        if (vo->isOpen()) {
            markOwned(vo);
        }
    }
    redPointTower();
}

void TowersManager::parseTowerTraceMsg(int64_t endTime, int64_t floor, int64_t starCount, int64_t starTime) {
    mTrace = TraceInfo{endTime, floor, starCount, starTime, false};
    // The trace is stored and the floor selected before TRACE_INFO_CHANGE goes out, so its
    // listeners find both up to date.
    setSelectFloor(floor);
    dispatchEvent(LocalEvent::TRACE_INFO_CHANGE, TraceChange{});
}

void TowersManager::parseTowerCompleteMsg(int64_t historyStar, const Repeated<P::pt_tower_star>& list,
                                          const Repeated<P::pt_tower_award>& awards, int64_t res) {
    setHistoryStar(historyStar);
    mCompleteStatus = res;
    // The message names no floor: the stars belong to the one in the trace. Without a trace they
    // are not stored, while the result and the awards still are.
    if (mTrace) {
        if (TowerVo* vo = floorVo(mTrace->floor)) {
            vo->parseServerTowerInfo(list);
        }
        mTrace->isFinish = true;
    }
    dispatchEvent(LocalEvent::TRACE_INFO_CHANGE, TraceChange{true});
    mCompleteAwards.clear();
    for (const P::pt_tower_award& entry : awards) {
        CompleteAward award;
        award.state = entry.state();
        for (const auto& record : entry.awards()) {
            auto vo = std::make_shared<PropsVo>();
            vo->setPropsMsgData(record);
            award.awards.push_back(std::move(vo));
        }
        // Higher colour values come first; props of equal colour keep the server's order.
        std::stable_sort(award.awards.begin(), award.awards.end(),
                         [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
        mCompleteAwards.push_back(std::move(award));
    }
}

void TowersManager::parseTowerAttrUpdataMsg(int64_t fight, const P::pt_tower_attr& attr) {
    setAttFightNum(fight);
    // A key not seen before yields a null entry, which marks it as new: it gets an object that
    // also joins the shop list. A known one is updated in place and keeps its shop position.
    std::shared_ptr<TowerAttVo>& vo = mAttDic[attr.attr_key()];
    if (!vo) {
        vo = std::make_shared<TowerAttVo>();
        mAttShop.push_back(vo);
    }
    vo->parseServerTowerAttMsg(attr, mMaxFloor);
    if (vo->isOpen()) {
        markOwned(vo);
        // Dropped before the event, so that a listener calling getMyAttArr gets a freshly built
        // list.
        mMyAttArr.reset();
        dispatchEvent(LocalEvent::MY_ATT_CHANGE);
    }
    const std::shared_ptr<TowerAttVo> held = vo; // listeners may touch the map
    dispatchEvent(LocalEvent::ATT_CHANGE, *held);
    redPointTower();
}

void TowersManager::reStart() {
    mAttDic.clear();
    mAttShop.clear();
    mMyAttDic.clear();
    mMyAttArr.reset();
    // The fields are set directly, not through the setters, so no change events are sent from
    // here.
    mHistoryStar = 0;
    mCurStar = 0;
    mMaxFloor = 0;
    mSelectFloor = 1;
    mAttSelect = 1;
    mAttFight = 0;
    mFightDupId = 0;
    mShopRedShown = false;
    for (TowerVo& vo : mFloors) {
        vo.resetServerTowerInfo();
    }
    // The server floor list, next playable floor, daily award state, trace, settlement and
    // the last pushed red point stay: the next server data replaces them.
}

// Attributes.

void TowersManager::AddAttShopArr(const std::shared_ptr<TowerAttVo>& vo) {
    bool found = false;
    // An attribute already listed is swapped at its own place. Its position stays the same, which
    // matters because getFirstAttByLevUp hands out positions.
    for (auto& entry : mAttShop) {
        if (entry->getAttKey() == vo->getAttKey()) {
            entry = vo;
            found = true;
        }
    }
    if (!found) {
        mAttShop.push_back(vo);
    }
}

// The position returned with the attribute counts from 1: if the first is at its maximum and the
// second is open and below it, the result is the second with 2.
std::optional<std::pair<std::shared_ptr<TowerAttVo>, int64_t>> TowersManager::getFirstAttByLevUp() const {
    for (size_t i = 0; i < mAttShop.size(); ++i) {
        if (mAttShop[i]->isOpen() && !mAttShop[i]->isMaxLevel()) {
            return std::make_pair(mAttShop[i], int64_t(i + 1));
        }
    }
    return std::nullopt;
}

const std::vector<std::shared_ptr<TowerAttVo>>& TowersManager::getMyAttArr() const {
    // Built on the first call after a reset of mMyAttArr and then reused. Owned attributes without
    // a positive value are left out. The returned reference is to the cached list itself, so it
    // must not be held across a reset.
    if (!mMyAttArr) {
        mMyAttArr.emplace();
        for (const auto& [key, vo] : mMyAttDic) { // ascending key
            if (vo->getAttValue() > 0) {
                mMyAttArr->push_back(vo);
            }
        }
    }
    return *mMyAttArr;
}

void TowersManager::setAttFightNum(int64_t fight) {
    if (fight == mAttFight) {
        return;
    }
    mAttFight = fight;
    dispatchEvent(LocalEvent::ATT_FIGHT_NUM_CHANGE);
}

void TowersManager::setAttSelect(int64_t position) {
    if (position == mAttSelect) {
        return;
    }
    mAttSelect = position;
    dispatchEvent(LocalEvent::ATT_SELECT_CHANGE);
}

bool TowersManager::isRedPointForAttItem(const TowerAttVo& vo) const {
    // Both limits are inclusive: an attribute that needs 30 stars qualifies with exactly 30 in
    // hand.
    return !vo.isMaxLevel() && vo.isOpen() && vo.getNeedStar() <= mCurStar && vo.getFloorStar() <= mMaxFloor;
}

// Trace and settlement.

void TowersManager::parseTowerSceneStar(const Repeated<P::pt_tower_star>& starList, int64_t dupId) {
    // An unknown dup id leaves the stars and mFightDupId untouched and sends no event.
    const TowerVo* floor = getFloorByDupId(dupId);
    if (!floor) {
        return;
    }
    mFightDupId = dupId;
    // Three or more records count as a full set and replace the old one; fewer are changes merged
    // into it by type. After a full set, a message with one record alters that star and keeps the
    // others.
    if (starList.size() >= 3 || !mHasSceneStars) {
        mSceneStars.clear();
        mHasSceneStars = true;
    }
    for (const P::pt_tower_star& record : starList) {
        const int type = int(record.type());
        auto it = mSceneStars.find(type);
        if (it == mSceneStars.end()) {
            it = mSceneStars.emplace(type, DupStarVo()).first;
            it->second.setStarType(type);
            // The description comes from the floor's own star of the same type and is set just
            // once, when the entry is created.
            if (const DupStarVo* cond = floor->getStar(type)) {
                it->second.setDesc(cond->getDesc());
            }
        }
        it->second.setOpen(record.state() == 1);
    }
    dispatchEvent(LocalEvent::ON_SCENE_STAR_CHANGE);
}

// Daily award.

void TowersManager::setDayAwardStatus(int64_t state) {
    if (state == mDayAward) {
        return;
    }
    mDayAward = state;
    dispatchEvent(LocalEvent::DAY_AWARD_CHANGE);
    redPointTower();
}

// Red points.

bool TowersManager::redPointByDayAward() const { return mDayAward == TowerConst::DayAwardStatus::WillGet; }

bool TowersManager::redPointByShop() const {
    // Once mShopRedShown is set, the shop no longer adds to the red point, whatever badges its
    // goods have; reStart lifts this.
    return !mShopRedShown && ctx().modules().get<TowerShopRedPointManager>().isRedPointByAllShop();
}

void TowersManager::setShopRedState(bool state) {
    // The flag is set only if there is a badge to dismiss, so a call while the shop has none does
    // not silence a later one. Passing false does not clear it.
    if (state && ctx().modules().get<TowerShopRedPointManager>().isRedPointByAllShop()) {
        mShopRedShown = true;
    }
    redPointTower();
}

bool TowersManager::towerFloorRedState() const {
    const TowerVo* vo = getFloorData(mNextFloor);
    if (!vo) {
        return false;
    }
    const int64_t att = ctx().modules().get<RoleManager>().getRoleAttByType(vo->getRecommendType());
    // Meeting the recommended value exactly is enough. The floor's own star count is read here,
    // since getStarNum of this class can turn none into three.
    return att >= vo->getRecommendValue() && vo->getStarNum() <= 0;
}

bool TowersManager::towerLimitTimeActivityRedState() const {
    return ctx().modules().get<TowersActivityManager>().getRewardState() == TowersActivityManager::kClaimable;
}

// One true condition is enough, and the later ones are then not evaluated.
void TowersManager::redPointTower() {
    const bool red = redPointByAtt() || redPointByShop() || towerFloorRedState() || towerLimitTimeActivityRedState();
    if (mFlagState == red) {
        return;
    }
    // Stored before the hub, the main menu and the listeners are told, so a call that comes back
    // here with the same result stops at the comparison above.
    mFlagState = red;
    auto& hub = ctx().modules().get<TowerMainManager>();
    hub.setThingTipState(TowerConst::TabType::Towers.type, red);
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::Tower, red);
    hub.dispatchEvent(TowerMainManager::LocalEvent::RED_POINT_CHANGE);
}
