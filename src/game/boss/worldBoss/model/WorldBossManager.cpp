/*
 * Holds the client's world-boss data: the configured bosses by floor, the selection, kill and drop
 * logs, assistants' damage, remaining attempts and the red point. Parsed server data comes in
 * through the parse methods, which store it, mostly after the base class has done its part, and
 * then send a local event so that listeners read the new state back through the getters. Requests
 * travel the other way, as events for a controller to turn into packets. A single walk over all
 * floors, visitBossesByLv(), derives both the recommended boss and the floor rows from the role's
 * level and the respawn times.
 */
#include "game/boss/worldBoss/model/WorldBossManager.h"

#include <algorithm>
#include <memory>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/BossManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"

namespace {

// Works for records with a rank member, lowest rank first. The sort is stable, so records of equal
// rank keep the order they arrived in.
template <class T>
void sortByRank(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.rank < b.rank; });
}

} // namespace

WorldBossManager::WorldBossManager(AppContext& ctx) : BossBaseManager(ctx) {
    mBossType = int(SceneConst::SceneType::WorldBoss);
    // The table must be parsed before firstBossTid(), which reads the finished list of floor 1.
    parseBossHomeConfigData(ConfigManager::getConfig(kConfigName));
    mNearBossTid = firstBossTid();
    log_info(std::string(kConfigName) + " loaded: " + std::to_string(getMaxFloor()) + " floors");
}

// Each floor's list stays under its own floor number, sorted by `plain`. A table whose floor
// numbers do not rise with the entry level is reported: the floors are still looked up by
// their numbers.
void WorldBossManager::parseBossHomeConfigData(const cfg::View& table) {
    std::vector<std::unique_ptr<BossBaseVo>> list;
    std::optional<int64_t> lastNeedLv;
    bool misnumbered = false;
    for (int64_t floor : intKeys(table)) {
        const cfg::View floorRow = table.getTable(floor);
        if (!floorRow) {
            continue;
        }
        std::vector<std::unique_ptr<BossBaseVo>> bosses;
        const cfg::View bossRows = floorRow.getTable("boss_list");
        for (int64_t key : intKeys(bossRows)) {
            if (const cfg::View bossRow = bossRows.getTable(key)) {
                auto vo = std::make_unique<WorldBossBaseVo>();
                vo->parseConfigData(int(floor), floorRow, bossRow);
                bosses.push_back(std::move(vo));
            }
        }
        // A floor without usable bosses is logged and left out, which also guarantees that front()
        // below has an element.
        if (bosses.empty()) {
            log_error(std::string(kConfigName) + ": floor " + std::to_string(floor) + " has no bosses");
            continue;
        }
        std::stable_sort(bosses.begin(), bosses.end(),
                         [](const auto& a, const auto& b) { return a->getSort() < b->getSort(); });
        // The cast needs no check because every element was created above as a WorldBossBaseVo.
        // After sorting, the front boss stands for its floor's entry level.
        const int64_t needLv = static_cast<const WorldBossBaseVo&>(*bosses.front()).getNeedLv();
        // Each floor is compared with the previous one that had bosses. Entry levels 100, 80, 120
        // set the flag at 80, and it stays set; equal levels are accepted.
        misnumbered = misnumbered || (lastNeedLv && needLv < *lastNeedLv);
        lastNeedLv = needLv;
        for (auto& vo : bosses) {
            list.push_back(std::move(vo));
        }
    }
    if (misnumbered) {
        log_error(std::string(kConfigName) + ": floor numbers do not rise with join_lev");
    }
    setBossList(std::move(list));
}

// Zero stands for no boss when floor 1 is empty.
int64_t WorldBossManager::firstBossTid() const {
    const std::vector<const BossBaseVo*>& first = getBossListByFloor(1);
    return first.empty() ? 0 : first.front()->getBossTid();
}

const WorldBossBaseVo* WorldBossManager::getWorldBossBaseVo(int64_t tid) const {
    return dynamic_cast<const WorldBossBaseVo*>(getBossBaseVo(tid));
}

// Logs, assistants' damage and the selection belong to the old session and are dropped, while the
// configured boss list is kept; the recommendation falls back to the first boss until the next
// walk over the floors.
void WorldBossManager::reStart() {
    BossBaseManager::reStart();
    mKillLogDic.clear();
    mDropLogDic.clear();
    mHelpHurtList.clear();
    setSelectFloor(1);
    // The HUD clears every main-menu red point at a restart itself.
    mIsRedPoint = false;
    mNearBossTid = firstBossTid();
    mSelectBossTid = 0;
}

// True when the role's level exceeds the monster's by at least BOSSHOME_OFFSET_LEVEL. A missing or
// zero tid counts as limited, and a monster without base data is treated as level 0.
bool WorldBossManager::isLimitLv(std::optional<int64_t> tid) const {
    if (!tid || *tid == 0) {
        return true;
    }
    const int64_t roleLv = ctx().modules().get<RoleManager>().getRoleBaseVo().getLevel();
    const MonsterBaseVo* monster = ctx().modules().get<SceneManager>().getMonsterBaseDataByTid(*tid);
    return roleLv - (monster ? monster->getLevel() : 0) >= BossConst::BOSSHOME_OFFSET_LEVEL;
}

// Selecting the same boss again or one not in the configuration changes nothing and sends no
// event. The floor follows the boss, but it is set only after SELECT_BOSS_CHANGE has gone out.
void WorldBossManager::setSelectBossTid(int64_t tid) {
    if (tid == mSelectBossTid) {
        return;
    }
    const BossBaseVo* vo = getBossBaseVo(tid);
    if (!vo) {
        return;
    }
    mSelectBossTid = tid;
    dispatchEvent(LocalEvent::SELECT_BOSS_CHANGE);
    setSelectFloor(vo->getFloor());
}

// The entry request is sent even when the selection did not change, so choosing the already
// selected boss still enters.
void WorldBossManager::startBoss(int64_t tid) {
    setSelectBossTid(tid);
    dispatchEvent(LocalEvent::REQUEST_ENTER_BOSS_HOME_MAP, std::optional<int64_t>(tid));
}

void WorldBossManager::deleteBossHurt(int64_t tid) {
    BossBaseManager::deleteBossHurt(tid);
    resetHelpHurtList(tid);
}

// Entering a boss's area starts its damage lists afresh, both the base class's and the
// assistants'.
void WorldBossManager::enterBossTrigger(int64_t tid) { deleteBossHurt(tid); }

// The base class updates the watch first, so a listener that asks about it on the event gets the
// new state. The removal below keeps the same order.
void WorldBossManager::addBossBornWatch(int64_t tid) {
    BossBaseManager::addBossBornWatch(tid);
    dispatchEvent(LocalEvent::BOSS_WATCH_CHANGE, tid);
}

void WorldBossManager::removeBossBornWatch(int64_t tid) {
    BossBaseManager::removeBossBornWatch(tid);
    dispatchEvent(LocalEvent::BOSS_WATCH_CHANGE, tid);
}

void WorldBossManager::requestBossKillLog(int64_t tid) { dispatchEvent(LocalEvent::REQUEST_KILL_LOG, tid); }

void WorldBossManager::parseBossStateInfoListMsg(const std::vector<BossStateGroup>& groups) {
    BossBaseManager::parseBossStateInfoListMsg(groups);
    dispatchEvent(LocalEvent::BOSS_STATE_LIST_CHANGE);
}

void WorldBossManager::parseBossStateInfoMsg(const BossStateRecord& state) {
    BossBaseManager::parseBossStateInfoMsg(state);
    dispatchEvent(LocalEvent::BOSS_STATE_CHANGE, state.boss_tid);
}

// Only the first entry of the list is kept, as the last killer. An empty list still stores a
// record, replacing any earlier one for this boss, with its killer fields left at their defaults.
void WorldBossManager::parseBossKillLogMsg(int64_t tid, const std::vector<WorldBossKillRecord>& list) {
    KillLogRecord record;
    record.time = ctx().game().getTimer() + kKillRecordLifeMs;
    if (!list.empty()) {
        record.lastKillName = list.front().player_name;
        record.campId = list.front().camp_id;
    }
    mKillLogDic[tid] = std::move(record);
    dispatchEvent(LocalEvent::BOSS_KILL_LOG_CHANGE, tid);
}

// Returns nullopt only when no log was ever stored for the boss since the last restart; a stored
// empty log returns default killer fields.
std::optional<WorldBossManager::LastKiller> WorldBossManager::getBossKillLastName(int64_t tid) const {
    auto it = mKillLogDic.find(tid);
    if (it == mKillLogDic.end()) {
        return std::nullopt;
    }
    return LastKiller{it->second.lastKillName, it->second.campId};
}

void WorldBossManager::parseBossHurtMsg(int64_t tid, std::vector<BossHurtRecord> list) {
    BossBaseManager::parseBossHurtMsg(tid, std::move(list));
    dispatchEvent(LocalEvent::BOSS_HURT_CHANGE, tid);
}

// An absent assist list means no change, so the held one stays, while a present but empty list
// clears it. Both events are sent either way.
void WorldBossManager::parseMyHurtMsg(const BossHurtRecord& own, int64_t tid,
                                      std::optional<std::vector<WorldBossAssistHurt>> assistList) {
    BossBaseManager::parseMyHurtMsg(own, tid);
    dispatchEvent(LocalEvent::MY_HURT_CHANGE);
    // The reference is taken after MY_HURT_CHANGE has gone out, so a listener that clears the map
    // cannot leave it dangling. The lookup creates an empty entry for a boss not seen before.
    std::vector<WorldBossAssistHurt>& held = mHelpHurtList[tid];
    if (assistList) {
        held = std::move(*assistList);
    }
    if (held.size() > 1) {
        sortByRank(held);
    }
    dispatchEvent(LocalEvent::ASSIT_HURT_CHANGE);
}

const std::vector<WorldBossAssistHurt>& WorldBossManager::getHelpHurtList(int64_t tid) const {
    static const std::vector<WorldBossAssistHurt> kNone;
    auto it = mHelpHurtList.find(tid);
    return it == mHelpHurtList.end() ? kNone : it->second;
}

// Clears damage data only; the kill and drop logs stay until reStart().
void WorldBossManager::resetData() {
    clearBossHurtList();
    mHelpHurtList.clear();
}

// Free and item-given attempts are added up: 2 and 1 make 3 and ask for the red point, while 0 and
// 0 withdraw that request.
void WorldBossManager::parseBossOddTimesMsg(int64_t times, int64_t itemTimes) {
    mBossTimes = times + itemTimes;
    dispatchEvent(LocalEvent::BOSS_TIMES_CHANGE);
    setRedPoint(mBossTimes > 0);
}

// The point stays lit while the new-boss flag is set, even when isRed is false. The menu and the
// hub are told only when the combined state changes.
void WorldBossManager::setRedPoint(bool isRed) {
    const bool state =
        isRed || ctx().modules().get<NewOpenTipManager>().getFlagValue(NewOpenTipManager::NewKey::NewWorldBoss);
    if (state == mIsRedPoint) {
        return;
    }
    mIsRedPoint = state;
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::WorldBoss, state);
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
}

void WorldBossManager::parseBossKillDropList(int64_t tid, const std::vector<WorldBossDropRecord>& topList,
                                             const std::vector<WorldBossDropRecord>& list) {
    std::vector<WorldBossDropRecord> out;
    out.reserve(topList.size() + list.size());
    for (const auto* part : {&topList, &list}) {
        // Each record is copied so that the boss tid and the top mark can be filled in without
        // touching the caller's lists. Top drops come first in the result, which replaces the
        // boss's earlier list.
        for (WorldBossDropRecord r : *part) {
            r.monsterTid = tid;
            r.isTop = part == &topList;
            out.push_back(std::move(r));
        }
    }
    mDropLogDic[tid] = std::move(out);
    dispatchEvent(LocalEvent::BOSS_KILL_DROP_LIST);
}

const std::vector<WorldBossDropRecord>& WorldBossManager::getBossKillDropList(int64_t tid) const {
    static const std::vector<WorldBossDropRecord> kNone;
    auto it = mDropLogDic.find(tid);
    return it == mDropLogDic.end() ? kNone : it->second;
}

// Built on first use and then cached, so later changes of level show up only after
// updateBossListByLv() has run.
const std::vector<WorldBossFloorRow>& WorldBossManager::getShowBossList() {
    if (mBossShowList.empty()) {
        updateBossListByLv();
    }
    return mBossShowList;
}

void WorldBossManager::updateBossListByLv() { visitBossesByLv(true); }

void WorldBossManager::updateNearBossTid() { visitBossesByLv(false); }

// The running best level carries from floor to floor: the recommended boss is the highest
// level one not above the role's while it lives; a dead one still lifts the fightable floor.
void WorldBossManager::visitBossesByLv(bool full) {
    const int64_t roleLv = ctx().modules().get<RoleManager>().getRoleBaseVo().getLevel();
    const int64_t now = ctx().gameManager().getClientTime();
    const int lastFloor = mMaxFloorCanFight;
    // Starts from the floor already reached, so it stays as it is when no boss is within the
    // role's level.
    int canFight = mMaxFloorCanFight;
    if (full) {
        mBossShowList.clear();
    }
    int64_t best = 0;
    for (int floor = 1; floor <= getMaxFloor(); ++floor) {
        const std::vector<const BossBaseVo*>& bosses = getBossListByFloor(floor);
        if (bosses.empty()) {
            continue;
        }
        WorldBossFloorRow row{floor, 0, 0, false};
        bool first = true;
        for (const BossBaseVo* base : bosses) {
            const auto* vo = dynamic_cast<const WorldBossBaseVo*>(base);
            if (!vo) {
                continue;
            }
            const int64_t lv = vo->getBossLv();
            row.minLv = first ? lv : std::min(row.minLv, lv);
            row.maxLv = first ? lv : std::max(row.maxLv, lv);
            row.peace = vo->isPeace();
            first = false;
            // Only a boss stronger than the best so far and not above the role gets past this. For
            // a role of level 100 and bosses of 80, 95 and 110, the first two pass and the third
            // is skipped; of two equal levels the first one counts.
            if (lv <= best || lv > roleLv) {
                continue;
            }
            best = lv;
            canFight = floor;
            const int64_t relive = getBossStateCd(vo->getBossTid());
            // No respawn time, or one already reached, means the boss is alive. In the example
            // above, a dead 95 leaves the living 80 recommended. If no boss that passes is alive,
            // the earlier recommendation stays.
            if (relive == 0 || relive - now <= 0) {
                mNearBossTid = vo->getBossTid();
            }
        }
        if (full) {
            mFloorMaxBossCount = std::max(mFloorMaxBossCount, int(bosses.size()));
            mBossShowList.push_back(row);
        }
    }
    // The light pass ends here: it has refreshed the recommended boss but leaves the rows and the
    // fightable floor alone.
    if (!full) {
        return;
    }
    mMaxFloorCanFight = canFight;
    // A previous floor of 0 means nothing had been worked out yet, so the first result raises no
    // new-floor notice; a later move, such as from 2 to 3, sets the flag and sends the event.
    if (mMaxFloorCanFight != lastFloor && lastFloor != 0) {
        ctx().modules().get<NewOpenTipManager>().setFlagValue(NewOpenTipManager::NewKey::NewWorldBoss, true);
        dispatchEvent(LocalEvent::BOSS_FLOOR_UPDATE);
    }
    std::stable_sort(mBossShowList.begin(), mBossShowList.end(),
                     [](const WorldBossFloorRow& a, const WorldBossFloorRow& b) { return a.floor < b.floor; });
}

// Reads the entry level from the floor's first boss, and gives nullopt for a floor without bosses.
std::optional<int64_t> WorldBossManager::getNeedLvByFloor(int floor) const {
    const std::vector<const BossBaseVo*>& bosses = getBossListByFloor(floor);
    if (bosses.empty()) {
        return std::nullopt;
    }
    const auto* vo = dynamic_cast<const WorldBossBaseVo*>(bosses.front());
    return vo ? std::optional<int64_t>(vo->getNeedLv()) : std::nullopt;
}

// Keeps the current selection if it lies on this floor, otherwise takes the floor's first boss in
// sort order, or 0 when there is none.
int64_t WorldBossManager::getDefaultSelectTidByFloor(int floor) const {
    const BossBaseVo* selected = getBossBaseVo(mSelectBossTid);
    if (selected && selected->getFloor() == floor) {
        return mSelectBossTid;
    }
    const std::vector<const BossBaseVo*>& bosses = getBossListByFloor(floor);
    return bosses.empty() ? 0 : bosses.front()->getBossTid();
}

// A repeated report of the same tid sends no event, so WorldBossExtraController reacts only to
// real changes.
void WorldBossManager::setTeamLeaderBossTid(int64_t tid) {
    if (mTeamLeaderBossTid == tid) {
        return;
    }
    mTeamLeaderBossTid = tid;
    dispatchEvent(LocalEvent::TEAM_LEADER_BOSS_TID_CHANGE, tid);
}
