#include "game/boss/worldBoss/model/WorldBossManager.h"

#include <algorithm>
#include <memory>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/BossManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"

namespace {

// The integer keys of a table, ascending, whether it reads as a list or as a map.
std::vector<int64_t> intKeys(const cfg::View& view) {
    std::vector<int64_t> keys;
    if (!view) {
        return keys;
    }
    if (view.isList()) {
        for (size_t i = 1; i <= view.size(); ++i) {
            keys.push_back(int64_t(i));
        }
    } else {
        for (const cfg::IntEntry& e : view.table()->intEntries()) {
            keys.push_back(e.key);
        }
    }
    return keys;
}

template <class T>
void sortByRank(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.rank < b.rank; });
}

} // namespace

WorldBossManager::WorldBossManager(AppContext& ctx) : BossBaseManager(ctx) {
    mBossType = int(SceneConst::SceneType::WorldBoss);
    parseBossHomeConfigData();
}

void WorldBossManager::parseBossHomeConfigData() {
    std::vector<std::unique_ptr<BossBaseVo>> list;
    const cfg::View table = ConfigManager::getConfig(kConfigName);
    for (int64_t floor : intKeys(table)) {
        const cfg::View floorRow = table.getTable(floor);
        if (!floorRow) {
            continue;
        }
        const cfg::View bosses = floorRow.getTable("boss_list");
        for (int64_t key : intKeys(bosses)) {
            if (const cfg::View bossRow = bosses.getTable(key)) {
                auto vo = std::make_unique<WorldBossBaseVo>();
                vo->parseConfigData(int(floor), floorRow, bossRow);
                list.push_back(std::move(vo));
            }
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->getFloor() != b->getFloor() ? a->getFloor() < b->getFloor() : a->getSort() < b->getSort();
    });
    setBossList(std::move(list));
}

const WorldBossBaseVo* WorldBossManager::getWorldBossBaseVo(int64_t tid) const {
    return dynamic_cast<const WorldBossBaseVo*>(getBossBaseVo(tid));
}

int64_t WorldBossManager::getBossLevel(int64_t tid) const {
    const MonsterBaseVo* monster = ctx().modules().get<SceneManager>().getMonsterBaseDataByTid(tid);
    return monster ? monster->getLevel() : 0;
}

void WorldBossManager::reStart() {
    BossBaseManager::reStart();
    mLastKillDic.clear();
    mDropDic.clear();
    mHelpHurtDic.clear();
    setSelectFloor(1);
    mSelectBossTid = 0;
    mRedPoint = false;
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::WorldBoss, false);
    const std::vector<const BossBaseVo*> first = getBossListByFloor(1);
    mNearestBossTid = first.empty() ? 0 : first.front()->getBossTid();
    mMaxReachFloor = 0;
}

bool WorldBossManager::isLimitLv(std::optional<int64_t> tid) const {
    if (!tid || *tid == 0) {
        return true;
    }
    const int64_t roleLv = ctx().modules().get<RoleManager>().getRoleBaseVo().getLevel();
    return roleLv - getBossLevel(*tid) >= BossConst::BOSSHOME_OFFSET_LEVEL;
}

void WorldBossManager::startBoss(int64_t tid) {
    mSelectBossTid = tid;
    if (const BossBaseVo* vo = getBossBaseVo(tid)) {
        setSelectFloor(vo->getFloor());
    }
    dispatchEvent(LocalEvent::REQUEST_ENTER_BOSS_HOME_MAP, std::optional<int64_t>(tid));
}

void WorldBossManager::enterBossTrigger(int64_t tid) {
    deleteBossHurt(tid);
    resetHelpHurtList(tid);
}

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

void WorldBossManager::parseBossKillLogMsg(int64_t tid, const std::vector<WorldBossKillRecord>& list) {
    std::vector<BossKillRecord> lines;
    lines.reserve(list.size());
    for (const WorldBossKillRecord& r : list) {
        lines.push_back({r.time, r.player_name});
    }
    BossBaseManager::parseBossKillLogMsg(tid, lines);
    LastKiller last;
    if (!list.empty()) {
        last.name = list.front().player_name;
        last.campId = list.front().camp_id;
    }
    last.expiry = ctx().game().getTimer() + kKillRecordLifeMs;
    mLastKillDic[tid] = std::move(last);
    dispatchEvent(LocalEvent::BOSS_KILL_LOG_CHANGE, tid);
}

std::optional<WorldBossManager::LastKiller> WorldBossManager::getBossKillLastName(int64_t tid) {
    auto it = mLastKillDic.find(tid);
    if (it == mLastKillDic.end() || ctx().game().getTimer() > it->second.expiry) {
        requestBossKillLog(tid);
        return std::nullopt;
    }
    return it->second;
}

void WorldBossManager::parseBossHurtMsg(int64_t tid, std::vector<BossHurtRecord> list) {
    BossBaseManager::parseBossHurtMsg(tid, std::move(list));
    dispatchEvent(LocalEvent::BOSS_HURT_CHANGE, tid);
}

void WorldBossManager::parseMyHurtMsg(const BossHurtRecord& own, int64_t tid,
                                      std::optional<std::vector<WorldBossAssistHurt>> assistList) {
    BossBaseManager::parseMyHurtMsg(own, tid);
    dispatchEvent(LocalEvent::MY_HURT_CHANGE, tid);
    if (assistList) {
        sortByRank(*assistList);
        mHelpHurtDic[tid] = std::move(*assistList);
    }
    dispatchEvent(LocalEvent::ASSIT_HURT_CHANGE, tid);
}

const std::vector<WorldBossAssistHurt>* WorldBossManager::getHelpHurtList(int64_t tid) const {
    auto it = mHelpHurtDic.find(tid);
    return it == mHelpHurtDic.end() ? nullptr : &it->second;
}

void WorldBossManager::resetData() {
    clearBossHurtList();
    mHelpHurtDic.clear();
}

void WorldBossManager::parseBossOddTimesMsg(int64_t worldTimes, int64_t itemTimes) {
    mBossOddTimes = worldTimes + itemTimes;
    dispatchEvent(LocalEvent::BOSS_TIMES_CHANGE);
    updateRedPoint();
}

void WorldBossManager::setHasNewFloor(bool flag) {
    mHasNewFloor = flag;
    updateRedPoint();
}

void WorldBossManager::updateRedPoint() {
    const bool state = mBossOddTimes > 0 || mHasNewFloor;
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::WorldBoss, state);
    if (state != mRedPoint) {
        mRedPoint = state;
        ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
    }
}

void WorldBossManager::parseBossKillDropList(int64_t tid, const std::vector<WorldBossDropRecord>& topList,
                                             const std::vector<WorldBossDropRecord>& list) {
    std::vector<WorldBossDropRecord>& out = mDropDic[tid];
    out.clear();
    for (WorldBossDropRecord r : topList) {
        r.isTop = true;
        out.push_back(std::move(r));
    }
    for (WorldBossDropRecord r : list) {
        r.isTop = false;
        out.push_back(std::move(r));
    }
    dispatchEvent(LocalEvent::BOSS_KILL_DROP_LIST, tid);
}

const std::vector<WorldBossDropRecord>* WorldBossManager::getBossKillDropList(int64_t tid) const {
    auto it = mDropDic.find(tid);
    return it == mDropDic.end() ? nullptr : &it->second;
}

void WorldBossManager::updateBossListByLv() {
    const int64_t roleLv = ctx().modules().get<RoleManager>().getRoleBaseVo().getLevel();
    mShowFloorList.clear();
    int reach = 0;
    for (int floor = 1; floor <= getMaxFloor(); ++floor) {
        const std::vector<const BossBaseVo*> bosses = getBossListByFloor(floor);
        if (bosses.empty()) {
            continue;
        }
        const WorldBossBaseVo* first = getWorldBossBaseVo(bosses.front()->getBossTid());
        // The first floor always shows, so that a low role sees where it starts.
        if (floor == 1 || (first && first->getJoinLev() <= roleLv)) {
            mShowFloorList.push_back(floor);
        }
        if (first && first->getJoinLev() <= roleLv) {
            reach = floor;
        }
    }
    // Nearest: the living boss of the highest level not above the role's.
    int64_t nearest = 0;
    int64_t nearestLv = -1;
    for (int floor = 1; floor <= std::max(reach, 1); ++floor) {
        for (const BossBaseVo* vo : getBossListByFloor(floor)) {
            if (getBossStateCd(vo->getBossTid()) > 0) {
                continue;
            }
            const int64_t lv = getBossLevel(vo->getBossTid());
            if (lv <= roleLv && lv > nearestLv) {
                nearest = vo->getBossTid();
                nearestLv = lv;
            }
        }
    }
    mNearestBossTid = nearest;
    const bool newFloor = mMaxReachFloor > 0 && reach > mMaxReachFloor;
    mMaxReachFloor = reach;
    if (newFloor) {
        setHasNewFloor(true);
        dispatchEvent(LocalEvent::BOSS_FLOOR_UPDATE);
    }
}

void WorldBossManager::setTeamLeaderBossTid(int64_t tid) {
    if (mTeamLeaderBossTid == tid) {
        return;
    }
    mTeamLeaderBossTid = tid;
    dispatchEvent(LocalEvent::TEAM_LEADER_BOSS_TID_CHANGE, tid);
}
