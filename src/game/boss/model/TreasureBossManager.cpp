/*
 * Indexes the treasure bosses by tid and by level, and works out from counters, bag and rebirth
 * level which ones deserve a red point and which level to show. The constructor fills the records
 * once; after that the server's counters arrive through renderCounterList or setTraceData, which
 * store them first and then run checkAllRedPoint to rebuild the marks and raise the events.
 * getDefaultSelectIndex works separately: it walks the levels from the top, moves mMaxFloor and
 * may set the "new" flag that getRedState and isMenuRedPoint read. Levels are values from the
 * table, while selection and max floor are positions counted from 1.
 */
#include "game/boss/model/TreasureBossManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ConfigView.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/model/BagManager.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/boss/model/BossManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/role/model/RoleManager.h"

namespace {
constexpr int kNewKey = NewOpenTipManager::NewKey::NewTreasureBoss;
} // namespace

TreasureBossManager::TreasureBossManager(AppContext& ctx) : Model(ctx) {
    parseConfig(ConfigManager::getConfig("one_piece"));
}

// mRecords owns the records and mLevels holds plain pointers into it, so both are emptied and
// refilled together. A pointer from getBossData or getBossListByLevel must not be kept across a
// call.
void TreasureBossManager::parseConfig(const cfg::View& table) {
    mRecords.clear();
    mLevels.clear();
    mLevelList.clear();
    for (int64_t tid : BossBaseManager::intKeys(table)) {
        const cfg::View row = table.getTable(tid);
        if (!row) {
            continue;
        }
        auto vo = std::make_unique<TreasureBossBaseVo>();
        vo->parseConfigData(tid, row);
        // try_emplace reports whether the level was seen before, which keeps mLevelList free of
        // duplicates: rows with levels 2, 1, 2 give the list 2, 1, sorted below to 1, 2.
        auto [level, fresh] = mLevels.try_emplace(vo->getLevel());
        if (fresh) {
            mLevelList.push_back(vo->getLevel());
        }
        // The raw pointer is taken before the move; moving the unique_ptr leaves the record at the
        // same address, so it stays valid.
        level->second.push_back(vo.get());
        mRecords[tid] = std::move(vo);
    }
    // positionOf and the top-down walk in getDefaultSelectIndex rely on ascending order.
    std::sort(mLevelList.begin(), mLevelList.end());
}

const std::vector<const TreasureBossBaseVo*>& TreasureBossManager::getBossListByLevel(int level) const {
    static const std::vector<const TreasureBossBaseVo*> kNone;
    auto it = mLevels.find(level);
    return it == mLevels.end() ? kNone : it->second;
}

const TreasureBossBaseVo* TreasureBossManager::getBossData(int64_t bossTid) const {
    auto it = mRecords.find(bossTid);
    return it == mRecords.end() ? nullptr : it->second.get();
}

int64_t TreasureBossManager::getBossConter(int64_t bossTid) const {
    auto it = mCounters.find(bossTid);
    return it == mCounters.end() ? 0 : it->second;
}

// A full replacement: a boss missing from the list falls back to 0, and for a repeated tid the
// last count wins. The counters must be in place before checkAllRedPoint, which reads them.
void TreasureBossManager::renderCounterList(const std::vector<Counter>& list) {
    mCounters.clear();
    for (const Counter& c : list) {
        mCounters[c.bossTid] = c.count;
    }
    checkAllRedPoint();
    dispatchEvent(LocalEvent::PanenInfoUpdate);
}

// Updates this one boss's counter and leaves the others alone. Only an isEnd of exactly 1 counts
// as ended.
void TreasureBossManager::setTraceData(int64_t bossTid, int64_t count, int isEnd) {
    mTrace = Trace{bossTid, count, isEnd == 1};
    mCounters[bossTid] = count;
    checkAllRedPoint();
    dispatchEvent(LocalEvent::PanenInfoUpdate);
}

int TreasureBossManager::rebirthLevel() const {
    return int(ctx().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel());
}

int64_t TreasureBossManager::bagCount(int64_t tid) const {
    return ctx().modules().get<BagManager>().getPropsNumByTid(tid);
}

bool TreasureBossManager::isNew() const { return ctx().modules().get<NewOpenTipManager>().getFlagValue(kNewKey); }

// Both conditions are read live, so the answer can change with the bag or the rebirth level
// without a new report. With a need of 3, holding 3 items is enough and 2 is not.
bool TreasureBossManager::isCallable(const TreasureBossBaseVo& vo) const {
    return vo.getZsLevel() <= rebirthLevel() && bagCount(vo.getItemTid()) >= vo.getCallNeedCount();
}

std::optional<int> TreasureBossManager::positionOf(int level) const {
    auto it = std::find(mLevelList.begin(), mLevelList.end(), level);
    if (it == mLevelList.end()) {
        return std::nullopt;
    }
    return int(it - mLevelList.begin()) + 1;
}

int TreasureBossManager::getDefaultSelectIndex(bool fresh) {
    // This early return also skips the max floor update; pass `fresh` to have it recomputed.
    if (mSelectIndex && !fresh) {
        return *mSelectIndex;
    }
    const int before = mMaxFloor;
    const int rebirth = rebirthLevel();
    std::optional<int> highest;
    std::optional<int> chosen;
    // Walks from the highest level down and stops at the first with a callable boss. With levels
    // 10, 20, 30, where rebirth allows 10 and 20 and only a boss of 10 is callable, highest
    // becomes 20, mMaxFloor 2, chosen 10 and the result 1.
    for (auto level = mLevelList.rbegin(); level != mLevelList.rend() && !chosen; ++level) {
        for (const TreasureBossBaseVo* vo : getBossListByLevel(*level)) {
            if (vo->getZsLevel() > rebirth) {
                continue;
            }
            // Set once, at the first allowed level met from the top. If no level is allowed,
            // mMaxFloor keeps its earlier value.
            if (!highest) {
                highest = *level;
                mMaxFloor = *positionOf(*level);
            }
            if (isCallable(*vo)) {
                chosen = *level;
                break;
            }
        }
    }
    // 0 while no level is chosen.
    int index = 0;
    if (chosen) {
        index = positionOf(*chosen).value_or(0);
    } else if (mSelectIndex && *mSelectIndex >= 1 && size_t(*mSelectIndex) <= mLevelList.size()) {
        index = *mSelectIndex;
    } else if (highest) {
        index = positionOf(*highest).value_or(0);
    }
    // A `before` of 0 means the floor was not yet known, so the first computation after clear()
    // announces nothing.
    if (mMaxFloor != before && before != 0) {
        ctx().modules().get<NewOpenTipManager>().setFlagValue(kNewKey, true);
        dispatchEvent(LocalEvent::BOSS_FLOOR_UPDATE);
    }
    return index > 0 ? index : 1;
}

bool TreasureBossManager::getRedState(int level) const {
    if (mRedMap.contains(level)) {
        return true;
    }
    const std::optional<int> position = positionOf(level);
    // Positions start at 1, so an mMaxFloor of 0 matches no level and the "new" mark stays off
    // until the floor is computed.
    return position && *position == mMaxFloor && isNew();
}

bool TreasureBossManager::getHasRedPoint(bool checkCanGet) const {
    // mRedMap is as of the last checkAllRedPoint, whereas the gift test below looks at the current
    // counters.
    if (!mRedMap.empty()) {
        return true;
    }
    return checkCanGet && isCanGetPoint();
}

bool TreasureBossManager::isCanGetPoint() const {
    return std::any_of(mCounters.begin(), mCounters.end(), [](const auto& c) { return c.second >= GET_COUNT; });
}

// Tests the bosses afresh instead of using mRedMap, so it does not depend on an earlier
// checkAllRedPoint.
void TreasureBossManager::isMenuRedPoint() {
    bool lit = false;
    for (auto level = mLevelList.begin(); level != mLevelList.end() && !lit; ++level) {
        for (const TreasureBossBaseVo* vo : getBossListByLevel(*level)) {
            if (isCallable(*vo)) {
                lit = true;
                break;
            }
        }
    }
    lit = lit || isCanGetPoint() || isNew();
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::TreasureBoss, lit);
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
}

void TreasureBossManager::checkAllRedPoint() {
    mRedMap.clear();
    // Lowered without the event: a check that finds a callable boss raises it again below.
    mCanFight = false;
    for (const auto& [tid, vo] : mRecords) {
        if (isCallable(*vo)) {
            mRedMap.insert(vo->getLevel());
            // With several callable bosses the event goes out once per check, since the later
            // calls find the flag already true.
            setCanFight(true);
        }
    }
    for (const auto& [tid, count] : mCounters) {
        const TreasureBossBaseVo* vo = getBossData(tid);
        // A counter may name a boss the table lacks; it has no level to mark and is passed over.
        if (count >= GET_COUNT && vo != nullptr) {
            mRedMap.insert(vo->getLevel());
        }
    }
    dispatchEvent(LocalEvent::RedPointUpdate);
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
}

void TreasureBossManager::setCanFight(bool canFight) {
    if (mCanFight != canFight) {
        mCanFight = canFight;
        dispatchEvent(LocalEvent::CanFightStateChange);
    }
}

// Raises no events, so listeners learn nothing until the next check. Zeroing mMaxFloor makes the
// next floor computation count as the first.
void TreasureBossManager::clear() {
    mTrace.reset();
    mSelectIndex.reset();
    mMaxFloor = 0;
    mCanFight = false;
    mRedMap.clear();
}
