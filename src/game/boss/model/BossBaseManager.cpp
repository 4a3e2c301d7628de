/*
 * Holds the state of one boss mode and answers queries on it: records by tid and floor, damage
 * lists, kill logs, revival times and the selected floor. The table goes in through setBossList,
 * which empties the old containers and files each record again; server messages go in through the
 * parse methods. Records have one owner, mBossList, and the maps only point into it, so they are
 * filled and emptied together. Changes to revival states raise a version that BossManager compares
 * before it trusts its cached watch index. Events about states go out through BossManager, so
 * listeners subscribe in one place.
 */
#include "game/boss/model/BossBaseManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigView.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "game/boss/BossEvents.h"
#include "game/boss/model/BossManager.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"

namespace {

constexpr int64_t kKillLogLifeMs = 120000;
constexpr int64_t kKillLogText = 10800;

} // namespace

// A list view has no keys of its own, so its positions counted from 1 stand in: three entries give
// 1, 2, 3. A false view gives no keys.
std::vector<int64_t> BossBaseManager::intKeys(const cfg::View& view) {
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

// The target boss, the selected floor, the kill logs and the boss table stay as they are. The
// version must rise here too, or the watch index would go on using the cleared revival times.
void BossBaseManager::reStart() {
    mMyHurtDic.clear();
    mHurtDic.clear();
    mBossStateDic.clear();
    markBossStatesChanged();
}

void BossBaseManager::setTargetBossTid(std::optional<int64_t> tid) {
    if (mTargetBossTid == tid) {
        return;
    }
    // Stored before the event goes out, so a listener that asks for the target already gets the
    // new one. Clearing the target dispatches this event as well and then stops.
    mTargetBossTid = tid;
    ctx().globalEvents().dispatchEvent(Event::SELECT_TARGET_BOSS_CHANGE);
    if (!tid) {
        return;
    }
    if (!ctx().modules().get<CampAssistManager>().isAssistState()) {
        ctx().globalEvents().dispatchEvent(Event::CAMP_ASSIST_TARGET_CHANGE,
                                           int(CampAssistManager::AssistState::Assist), *tid);
    }
    // A boss of another mode has no record here, and the selected floor then stays unchanged.
    if (const BossBaseVo* vo = getBossBaseVo(*tid)) {
        setSelectFloor(vo->getFloor());
    }
}

int64_t BossBaseManager::getBossStateCd(int64_t tid) const {
    const BossState* s = getBossState(tid);
    return s ? s->reliveTime : 0;
}

const BossBaseManager::BossState* BossBaseManager::getBossState(int64_t tid) const {
    auto it = mBossStateDic.find(tid);
    return it == mBossStateDic.end() ? nullptr : &it->second;
}

namespace {

BossBaseManager::BossState stateOf(const BossStateRecord& r) {
    // An absent, zero or negative time all become 0, the value that means alive to every reader of
    // reliveTime.
    return {r.relive_time.value_or(0) > 0 ? *r.relive_time : 0, r.is_double == 1};
}

} // namespace

// Replaces the whole state map: a boss missing from the message loses its state and then counts as
// alive. If a tid comes twice, the later record wins.
void BossBaseManager::parseBossStateInfoListMsg(const std::vector<BossStateGroup>& groups) {
    mBossStateDic.clear();
    for (const BossStateGroup& g : groups) {
        for (const BossStateRecord& r : g.list) {
            mBossStateDic[r.boss_tid] = stateOf(r);
        }
    }
    // Raised before the dispatch, so a listener that asks BossManager for the next revival gets an
    // index built from the new states.
    markBossStatesChanged();
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_STATE_LIST_CHANGE, mBossType);
}

// Touches one boss and leaves the others' states alone, unlike the list message.
void BossBaseManager::parseBossStateInfoMsg(const BossStateRecord& state) {
    mBossStateDic[state.boss_tid] = stateOf(state);
    markBossStatesChanged();
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_STATE_CHANGE, mBossType);
}

const BossBaseVo* BossBaseManager::getBossBaseVo(int64_t tid) const {
    auto it = mConfgDic.find(tid);
    return it == mConfgDic.end() ? nullptr : it->second;
}

// Pointers and references to records handed out earlier dangle after this, so callers must fetch
// them again. The argument is not read; the active and selected floors are kept.
void BossBaseManager::parseBossHomeConfigData(const cfg::View&) {
    mConfgDic.clear();
    mConfigListDic.clear();
    mSuperConfigListDic.clear();
    mNormalConfigListDic.clear();
    mNeedVipDic.clear();
    mBossList.clear();
    mMaxFloor = 0;
}

void BossBaseManager::setBossList(std::vector<BossBaseVo> list) {
    std::vector<std::unique_ptr<BossBaseVo>> owned;
    owned.reserve(list.size());
    for (BossBaseVo& vo : list) {
        owned.push_back(std::make_unique<BossBaseVo>(std::move(vo)));
    }
    setBossList(std::move(owned));
}

void BossBaseManager::setBossList(std::vector<std::unique_ptr<BossBaseVo>> list) {
    // The qualified call bypasses virtual dispatch: only the base clearing runs, not a subclass's
    // override that would fill the floors from its own table.
    BossBaseManager::parseBossHomeConfigData(cfg::View{});
    for (auto& vo : list) {
        addNormalBoss(addBossBaseVo(std::move(vo)));
    }
}

const BossBaseVo& BossBaseManager::addBossBaseVo(std::unique_ptr<BossBaseVo> vo) {
    // Each record sits in its own allocation, so its address holds while mBossList grows and the
    // maps can keep plain pointers. With a repeated tid the look-up gives the later record, while
    // the floor list holds both.
    const BossBaseVo& added = *mBossList.emplace_back(std::move(vo));
    mConfgDic[added.getBossTid()] = &added;
    mConfigListDic[added.getFloor()].push_back(&added);
    mMaxFloor = std::max(mMaxFloor, added.getFloor());
    return added;
}

// The unlocked floor may exceed the table: with 5 active and 3 in the table the answer is 3.
int BossBaseManager::getOpenFloor() const { return std::min(mActiveFloor, mMaxFloor); }

// Takes the highest floor whose need is met, without assuming that needs rise with the floor. With
// floor 2 at VIP 4 and floor 3 at VIP 6, VIP 6 gives 3, VIP 4 gives 2 and VIP 3 gives 1.
int BossBaseManager::getMaxFreeFloor() const {
    const int64_t vip = ctx().modules().get<RoleManager>().getRoleBaseVo().getVipLv();
    int floor = 1;
    for (const auto& [f, need] : mNeedVipDic) {
        if (vip >= need) {
            floor = std::max(floor, f);
        }
    }
    return floor;
}

const std::vector<const BossBaseVo*>& BossBaseManager::getBossListByFloor(int floor) const {
    // Static, so the returned reference stays valid when the floor is unknown.
    static const std::vector<const BossBaseVo*> kNone;
    auto it = mConfigListDic.find(floor);
    return it == mConfigListDic.end() ? kNone : it->second;
}

const std::vector<const BossBaseVo*>* BossBaseManager::getNormalBossListByFloor(int floor) const {
    auto it = mNormalConfigListDic.find(floor);
    return it == mNormalConfigListDic.end() ? nullptr : &it->second;
}

const std::vector<const BossBaseVo*>* BossBaseManager::getSuperBossListByFloor(int floor) const {
    auto it = mSuperConfigListDic.find(floor);
    return it == mSuperConfigListDic.end() ? nullptr : &it->second;
}

const BossBaseManager::DropList& BossBaseManager::getDropList() const {
    static const DropList kNone;
    return kNone;
}

std::optional<int64_t> BossBaseManager::getSceneId(std::optional<int> floor) const {
    const std::vector<const BossBaseVo*>& list = getBossListByFloor(floor.value_or(getSelectFloor()));
    if (list.empty()) {
        return std::nullopt;
    }
    return list.front()->getSceneTid();
}

std::optional<int> BossBaseManager::getFloorByScene(std::optional<int64_t> sceneTid) const {
    const int64_t scene = sceneTid ? *sceneTid : ctx().modules().get<SceneManager>().curSceneTid();
    for (int floor = 1; floor <= mMaxFloor; ++floor) {
        // A floor without bosses yields no scene and so never matches. If two floors share a
        // scene, the lower one is returned.
        if (getSceneId(floor) == scene) {
            return floor;
        }
    }
    return std::nullopt;
}

std::pair<double, double> BossBaseManager::getBossPosByScene(int64_t bossTid, int64_t sceneTid) const {
    return getBossPosByScene(ctx().modules().get<SceneManager>(), bossTid, sceneTid);
}

std::pair<double, double> BossBaseManager::getBossPosByScene(SceneManager& scene, int64_t bossTid, int64_t sceneTid) {
    return BossBaseVo::getBossPosByScene(scene, bossTid, sceneTid);
}

void BossBaseManager::checkFloor() {
    const std::optional<int> floor = getFloorByScene();
    if (floor && *floor != mSelectFloor) {
        // Written directly, so a subclass's setSelectFloor does not run here. Outside this mode's
        // scenes the last selection stays.
        mSelectFloor = *floor;
    }
}

const std::vector<BossHurtRecord>* BossBaseManager::getBossHurtList(std::optional<int64_t> tid) const {
    if (!tid) {
        return nullptr;
    }
    auto it = mHurtDic.find(*tid);
    return it == mHurtDic.end() ? nullptr : &it->second;
}

// A missing tid shares the entry under key 0. The returned reference stays valid as the map grows,
// but reStart ends it.
const BossHurtRecord& BossBaseManager::getMyHurt(std::optional<int64_t> tid) {
    const int64_t key = tid.value_or(0);
    auto it = mMyHurtDic.find(key);
    if (it == mMyHurtDic.end()) {
        BossHurtRecord own;
        own.player_name = ctx().modules().get<RoleManager>().getRoleBaseVo().getName();
        own.rank = 999;
        own.hurt = 0;
        it = mMyHurtDic.emplace(key, std::move(own)).first;
    }
    return it->second;
}

void BossBaseManager::parseBossHurtMsg(int64_t tid, std::vector<BossHurtRecord> list) {
    // A stable sort keeps rows of equal rank in the order they arrived.
    std::stable_sort(list.begin(), list.end(),
                     [](const BossHurtRecord& a, const BossHurtRecord& b) { return a.rank < b.rank; });
    const int64_t self = ctx().modules().get<RoleManager>().getRoleBaseVo().getID();
    std::optional<BossHurtRecord> own;
    for (const BossHurtRecord& r : list) {
        if (r.player_id == self) {
            own = r;
            break;
        }
    }
    // The own row was copied above because the list is moved away here. Storing the list first
    // also lets an override of parseMyHurtMsg find it in place.
    mHurtDic[tid] = std::move(list);
    // Without a row for the player, the own record from before is left as it was.
    if (own) {
        parseMyHurtMsg(*own, tid);
    }
}

void BossBaseManager::parseBossKillLogMsg(int64_t tid, const std::vector<BossKillRecord>& list) {
    KillLog log;
    // A log that comes at timer 5000 is valid up to and including 125000. An empty list is stored
    // too and counts as present until then.
    log.time = ctx().game().getTimer() + kKillLogLifeMs;
    for (const BossKillRecord& r : list) {
        log.log += LanguageUtil::getLanguage(kKillLogText,
                                             TimeUtil::timeConversion(r.time, "hh:MM:ss", TimeUtil::Zone::Device),
                                             r.player_name) +
                   "\n";
        // Overwritten on each pass, so the name of the list's last record remains.
        log.lastKillName = r.player_name;
    }
    mKillLogDic[tid] = std::move(log);
}

// An expired entry is not erased: getKillLogRecord still returns it until the next message
// replaces it. The base request does nothing, so a mode with kill logs must override it.
std::optional<std::string> BossBaseManager::getBossKillLog(int64_t tid) {
    auto it = mKillLogDic.find(tid);
    if (it == mKillLogDic.end() || ctx().game().getTimer() > it->second.time) {
        requestBossKillLog(tid);
        return std::nullopt;
    }
    return it->second.log;
}

const BossBaseManager::KillLog* BossBaseManager::getKillLogRecord(int64_t tid) const {
    auto it = mKillLogDic.find(tid);
    return it == mKillLogDic.end() ? nullptr : &it->second;
}

void BossBaseManager::addBossBornWatch(int64_t tid) {
    ctx().modules().get<BossManager>().onAddBornWatchHandler(BossManager::WatchParams{tid, mBossType});
}

void BossBaseManager::removeBossBornWatch(int64_t tid) {
    ctx().modules().get<BossManager>().onRemoveBornWatchHandler(tid);
}

bool BossBaseManager::getHasWatchBossBorn(int64_t tid) const {
    return ctx().modules().get<BossManager>().isBossBornWatch(tid);
}

std::vector<int64_t> BossBaseManager::getWatchBornBossList() const {
    std::vector<int64_t> out;
    // The watch list is shared by the modes; a boss is taken when this manager has a record of it,
    // whatever mode is stored beside it.
    for (const auto& [tid, mode] : ctx().modules().get<BossManager>().getBornWatchDic()) {
        if (getBossBaseVo(tid) != nullptr) {
            out.push_back(tid);
        }
    }
    return out;
}

void BossBaseManager::setBelogName(std::string name) {
    // The event carries no name, so it must follow the assignment for listeners to read the new
    // one.
    mBelongName = std::move(name);
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::BELONG_NAME_CHANGE);
}
