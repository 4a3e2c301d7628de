/*
 * Turns the server's reports on the prison's bosses into one kept entry per boss and answers the
 * lock, revival, door, floor and drop questions from those entries together with the table's
 * records. The table is read first, in the constructor; a full report or a single update then
 * passes through `keepState`, marks the boss states changed, raises events and ends in
 * `checkRedPoint`. Reads choose between the own entries and the assisted prison's states,
 * depending on whether the player is assisting. The last list's order and the boss being announced
 * hold plain pointers into the entry map, so those three have to be emptied together.
 */
#include "game/boss/model/SingleBossManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "SingleBossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ConfigView.h"
#include "core/global/GameManager.h"
#include "core/utils/LogUtil.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/model/BossManager.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/props/model/GiftManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "pt.pb.h"

namespace {

// Drop limits are compared strictly with the rebirth level, so a floor that falls back to this
// value still counts as dropping up to rebirth level 98.
constexpr int64_t kNoDropLimit = 99;
using BossConst::BossUnlockType;

// Item bosses first, then VIP bosses, then the others; within a kind by place.
bool bossOrder(const SingleBossBaseVo* a, const SingleBossBaseVo* b) {
    // The sort needs a strict order: two bosses of equal type and equal place give false both
    // ways, and the stable sort then leaves them in the order they were added.
    if (a->getUnlockType() != b->getUnlockType()) {
        return int(a->getUnlockType()) > int(b->getUnlockType());
    }
    return a->getModelIndex() < b->getModelIndex();
}

} // namespace

// A virtual call inside a constructor runs this class's version, so the floors and bosses are read
// here in full and the manager can answer table questions before any report arrives.
SingleBossManager::SingleBossManager(AppContext& ctx) : BossBaseManager(ctx) {
    parseBossHomeConfigData(ConfigManager::getConfig("self_boss_config"));
}

void SingleBossManager::reStart() {
    BossBaseManager::reStart();
    mActiveFloor = 0;
    mSelectFloor.reset();
    mQuickFloor = 0;
    // The list order and `mRaising` point into this map, so all are emptied before the red point
    // event below can reach a listener. An empty list covers an empty map, hence true for
    // `mListCovers`.
    mLockStates.clear();
    mListOrder.clear();
    mListCovers = true;
    mRaising = {0, nullptr};
    mAssistStates.clear();
    mGoods.clear();
    mDropList.clear();
    // Through the setter: a lit menu point must not outlive the character.
    setRedPoint(false);
    mFirstMark = false;
    resetAllActionState();
}

void SingleBossManager::setRedPoint(bool state) {
    if (state == mRedPoint) {
        return;
    }
    // Stored before the menu and the event are told, so a listener that reads the point back gets
    // the new value, and a nested call with the same state ends at the check above.
    mRedPoint = state;
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::SingleBoss, state);
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
}

int64_t SingleBossManager::rebirthLevel() const {
    return roles().getRoleBaseVo().getZhuanShengLevel();
}

void SingleBossManager::checkRedPoint() {
    const int64_t rebirth = rebirthLevel();
    bool lit = newTips().getFlagValue(NewOpenTipManager::NewKey::NewSingleBoss);
    // The assist state is asked only when the new-function flag has not already lit the point.
    const bool help = !lit && assisting();
    // The reported lock alone counts here, not the level part of the lock rule. The own
    // cool-down is the entry's: no look-up for it.
    auto lights = [&](int64_t tid, const Reported& r) {
        // A relive time above 0 keeps the boss dark even once the clock has passed it; the server
        // has to report 0 first. The drop test is strict: with a drop level of 5, rebirth level 4
        // lights the point and 5 does not.
        const int64_t cd = help ? stateCd(tid, true) : r.own.reliveTime;
        return !r.own.isLock && cd <= 0 && r.vo != nullptr && getDropLevel(r.vo->getFloor()) > rebirth;
    };
    // Only one of the two loops does any work: the list when it names every entry, otherwise the
    // whole map. Both apply the same test, so the choice affects speed and not the result.
    if (!lit && mListCovers) {
        for (const auto& [tid, r] : mListOrder) {
            if (lights(tid, *r)) {
                lit = true;
                break;
            }
        }
    }
    for (auto it = mLockStates.begin(); !lit && !mListCovers && it != mLockStates.end(); ++it) {
        lit = lights(it->first, it->second);
    }
    setRedPoint(lit);
}

void SingleBossManager::parseBossHomeConfigData(const cfg::View& table) {
    BossBaseManager::parseBossHomeConfigData(table);
    mFloorInfo.clear();
    for (int64_t key : intKeys(table)) {
        const cfg::View floorRow = table.getTable(key);
        if (!floorRow) {
            continue;
        }
        const int floor = int(key);
        FloorInfo& info = mFloorInfo[floor];
        // A missing limit must stay distinct from 0: no value falls back to 99 and the floor keeps
        // dropping, while a stored 0 would stop the drops at every rebirth level from 0 up.
        if (floorRow.has("drop_limit")) {
            info.dropLimit = floorRow.getInt("drop_limit");
        }
        info.giftId = floorRow.getInt("is_gift");
        info.feedBack = {floorRow.getInt("zhuanshu_show"), floorRow.getInt("point")};
        const cfg::View bossRows = floorRow.getTable("boss_list");
        for (int64_t tid : intKeys(bossRows)) {
            if (const cfg::View bossRow = bossRows.getTable(tid)) {
                auto vo = std::make_unique<SingleBossBaseVo>();
                vo->parseConfigData(floor, floorRow, bossRow);
                // The record's ownership moves into the base's store, and the floor's list
                // receives only a pointer to it.
                addNormalBoss(addBossBaseVo(std::move(vo)));
            }
        }
        // Sorted once all of the floor's rows are in. `getMinIndexBoss` falls back to the front of
        // this list and `getItemBossTid` takes its first match, so both depend on this order.
        std::vector<const BossBaseVo*>& list = floorList(floor);
        std::stable_sort(list.begin(), list.end(), [](const BossBaseVo* a, const BossBaseVo* b) {
            return bossOrder(static_cast<const SingleBossBaseVo*>(a), static_cast<const SingleBossBaseVo*>(b));
        });
    }
    // The records are new: the reported states point at them again.
    for (auto& [tid, reported] : mLockStates) {
        // An entry for a tid the new table no longer has gets null here, which is why readers of
        // `vo` check it first.
        reported.vo = getSingleBossBaseVo(tid);
    }
}

const SingleBossBaseVo* SingleBossManager::getSingleBossBaseVo(int64_t tid) const {
    // Every record this manager files is a SingleBossBaseVo.
    return static_cast<const SingleBossBaseVo*>(getBossBaseVo(tid));
}

bool SingleBossManager::assisting() const {
    if (!mAssist) {
        // Found on first use and kept in a mutable pointer so that const reads can fill it. The
        // other three service getters below work the same way.
        mAssist = &ctx().modules().get<CampAssistManager>();
    }
    return mAssist->isAssistState();
}

const SceneManager& SingleBossManager::scenes() const {
    if (!mScenes) {
        mScenes = &ctx().modules().get<SceneManager>();
    }
    return *mScenes;
}

const NewOpenTipManager& SingleBossManager::newTips() const {
    if (!mNewTips) {
        mNewTips = &ctx().modules().get<NewOpenTipManager>();
    }
    return *mNewTips;
}

const RoleManager& SingleBossManager::roles() const {
    if (!mRoles) {
        mRoles = &ctx().modules().get<RoleManager>();
    }
    return *mRoles;
}

// Picks the source by the caller's flag instead of asking again, so one report or one walk uses a
// single answer throughout. A boss without a state gives 0, which callers read as alive.
int64_t SingleBossManager::stateCd(int64_t tid, bool assisting) const {
    if (assisting) {
        auto it = mAssistStates.find(tid);
        return it == mAssistStates.end() ? 0 : it->second.reliveTime;
    }
    const LockState* state = getLockState(tid);
    return state ? state->reliveTime : 0;
}

SingleBossManager::Reported& SingleBossManager::keepState(const SingleBossProtocol::pt_self_boss_state& state,
                                                          bool single, bool assisting, Reported* found) {
    const int64_t tid = state.boss_tid();
    bool added = false;
    if (found == nullptr) {
        // An `unordered_map` keeps its elements in place when it grows, so adding a boss here
        // leaves the pointers held by `mListOrder` valid.
        auto at = mLockStates.try_emplace(tid);
        found = &at.first->second;
        added = at.second;
    }
    Reported& entry = *found;
    if (added) {
        entry.vo = getSingleBossBaseVo(tid);
        mListCovers = false; // until a full list names it
    }
    entry.killed = state.is_first_kill() == 0;
    LockState& own = entry.own;
    // While assisting both reads answer from the assisted prison: no flag then.
    const int64_t before = assisting ? stateCd(tid, true) : own.reliveTime;
    const bool known = !added;
    // Negative times are stored as 0, so the own relive time is either 0 for alive or a positive
    // moment.
    own.reliveTime = std::max<int64_t>(state.relive_time(), 0);
    own.isLock = state.is_lock() == 1;
    own.fightMax = state.fight_max_time();
    own.fightTime = state.fight_time();
    const int64_t after = assisting ? before : own.reliveTime;
    // From 1000 to 0 the boss owes its relive animation, from 0 to 1000 its death animation; each
    // clears the other. A boss first seen in a full list is left out, since its earlier time is
    // just the default 0 and one long dead would seem to have died now.
    if (known || single) {
        if (before > 0 && after <= 0) {
            entry.reliveAction = true;
            entry.deadAction = false;
        } else if (before <= 0 && after > 0) {
            entry.reliveAction = false;
            entry.deadAction = true;
        }
    }
    const SingleBossProtocol::pt_self_boss_assist& a = state.assist_state();
    entry.assist.parseServierMsg(state.is_start(), {a.player_num(), a.player_max_num(), a.sub_time()}, tid);
    return entry;
}

void SingleBossManager::parseBossLockStateInfoListMsg(int floor, int quickFloor,
                                                      const Repeated<SingleBossProtocol::pt_self_boss_floor>& list) {
    // Zero means no list has come since the last restart, so the first report sets the floor
    // without marking the function new. The comparison has to come before `mActiveFloor` is
    // overwritten.
    if (mActiveFloor != 0 && floor != mActiveFloor) {
        ctx().modules().get<NewOpenTipManager>().setFlagValue(NewOpenTipManager::NewKey::NewSingleBoss, true);
    }
    mActiveFloor = floor;
    mQuickFloor = quickFloor;
    const bool help = assisting();
    // The server lists the same bosses in the same order every time: a record whose place
    // held its boss in the last list takes that entry without a look-up.
    size_t i = 0;
    size_t named = 0;
    // Entries start with mark 0 and the first list gets 1, so a new entry never looks already
    // counted.
    ++mListMark;
    for (const SingleBossProtocol::pt_self_boss_floor& f : list) {
        for (const SingleBossProtocol::pt_self_boss_state& state : f.list()) {
            const int64_t tid = state.boss_tid();
            // Place `i` is read here before it is overwritten below, so the old order can be
            // compared and replaced in one pass. A mismatch costs only a map look-up.
            Reported* known = i < mListOrder.size() && mListOrder[i].first == tid ? mListOrder[i].second : nullptr;
            Reported& entry = keepState(state, false, help, known);
            // Counts different bosses, not places. A list of A, B, A fills three places but names
            // two; with only A and B kept, the list covers the map. If a single update had also
            // added C, two against three would send the red point to the map walk.
            if (entry.listMark != mListMark) {
                entry.listMark = mListMark;
                ++named;
            }
            if (i < mListOrder.size()) {
                mListOrder[i] = {tid, &entry};
            } else {
                mListOrder.emplace_back(tid, &entry);
            }
            ++i;
        }
    }
    // Cuts the places left over when this list is shorter than the last one.
    mListOrder.resize(i);
    // A boss listed twice is one entry.
    mListCovers = named == mLockStates.size();
    // Done before any event goes out, so listeners already see the states as changed.
    markBossStatesChanged();
    // The door events go out in the list's order from the entries just kept; the door handler
    // asks for each boss's entry, answered from here. A listener's restart empties the entries:
    // the rest of the bosses are then read from the list again, and every look-up is a real one.
    const size_t count = i;
    SlotHandle doors;
    size_t raised = 0;
    // The size is checked again before each boss because a listener may restart the manager, which
    // empties the list and leaves its pointers dangling.
    for (; raised < count && mListOrder.size() == count; ++raised) {
        // While this is set, `reported` answers for this boss straight from the pair, which serves
        // the door handler's `getDoorState` call without a map look-up.
        mRaising = mListOrder[raised];
        const int64_t tid = mRaising.first;
        dispatchEventWith(doors, LocalEvent::OBSTRUCT_STATE_CHANGE, tid);
    }
    // Without this, later reads of the last boss would keep using the stored pointer, even after
    // its entry is gone.
    mRaising = {0, nullptr};
    if (raised < count) {
        i = 0;
        for (const SingleBossProtocol::pt_self_boss_floor& f : list) {
            for (const SingleBossProtocol::pt_self_boss_state& state : f.list()) {
                // Skips the bosses already announced. With five bosses and a restart during the
                // second event, `raised` is 2, so places 0 and 1 are passed over and 2, 3 and 4
                // are announced from the message.
                if (i++ >= raised) {
                    dispatchEventWith(doors, LocalEvent::OBSTRUCT_STATE_CHANGE, int64_t(state.boss_tid()));
                }
            }
        }
    }
    dispatchEvent(LocalEvent::BOSS_STATE_LIST_CHANGE, std::nullopt);
    checkRedPoint();
}

// Each boss is stored and announced before the next is read, so a listener sees the later bosses
// of the same message in their old state. The general change event and the red point follow once,
// after the last one.
void SingleBossManager::parseBossLockStateInfoMsg(const SingleBossProtocol::pt_self_boss_floor& record) {
    const bool help = assisting();
    for (const SingleBossProtocol::pt_self_boss_state& state : record.list()) {
        keepState(state, true, help);
        markBossStatesChanged();
        dispatchEvent(LocalEvent::BOSS_STATE_LIST_CHANGE, int64_t(state.boss_tid()));
    }
    dispatchEvent(LocalEvent::BOSS_STATE_CHANGE);
    checkRedPoint();
}

void SingleBossManager::parseCampAssistBossList(const SingleBossProtocol::SC_SELF_BOSS_CAMP_HELP& record) {
    mAssistList.clear();
    mAssistFloor = record.floor();
    for (const SingleBossProtocol::pt_self_boss_help& help : record.list()) {
        // The state is kept even for a tid without a record, while the list below takes only
        // bosses the table knows. States from earlier assist lists stay until a restart or a newer
        // value for the same boss.
        mAssistStates[help.boss_tid()] = {std::max<int64_t>(help.relive_time(), 0), help.is_lock() == 1};
        if (const SingleBossBaseVo* vo = getSingleBossBaseVo(help.boss_tid())) {
            mAssistList.push_back(vo);
        }
    }
    std::stable_sort(mAssistList.begin(), mAssistList.end(), bossOrder);
    markBossStatesChanged();
    dispatchEvent(LocalEvent::ASSIST_BOSS_LIST_CHANGE);
}

void SingleBossManager::setKillNum(int64_t num) {
    if (num == mKillNum) {
        return;
    }
    mKillNum = num;
    dispatchEvent(LocalEvent::KILL_BOSS_NUM);
}

void SingleBossManager::parseGoodsList(const Repeated<pt::pt_charge_gift>& list) {
    for (const pt::pt_charge_gift& record : list) {
        ChargeGiftVo vo;
        vo.parseGoodsData(record);
        // `std::move` is only a cast, so the id is still read from the filled offer before the
        // assignment empties it. A later offer with the same id replaces the earlier one, and
        // offers the message does not name stay.
        mGoods[int(vo.getInterID())] = std::move(vo);
    }
}

const ChargeGiftVo* SingleBossManager::getGoodsVo(int floor) const {
    auto it = mGoods.find(floor);
    return it == mGoods.end() ? nullptr : &it->second;
}

void SingleBossManager::parseGoodsBuySuccessMsg(int64_t bossTid, const Repeated<PropsProtocol::pt_bag_props>& list) {
    // The purchase is stored before the event is raised, so the listeners can read it, and each
    // new purchase replaces the last.
    mBuySuccessInfo.bossTid = bossTid;
    mBuySuccessInfo.awardList.clear();
    for (const PropsProtocol::pt_bag_props& record : list) {
        auto item = std::make_shared<PropsVo>();
        item->setPropsMsgData(record);
        mBuySuccessInfo.awardList.push_back(std::move(item));
    }
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_GIFT_BUY_SUCCESS, bossTid);
}

void SingleBossManager::parseBossDropInfoMsg(const SingleBossProtocol::SC_SELF_BOSS_DEPOT_UPDATE& msg) {
    std::vector<std::shared_ptr<PropsVo>>& list = mDropList[msg.type()];
    auto sameKind = [](const PropsVo& a, const PropsVo& b) {
        return a.getTid() == b.getTid() && a.getColor() == b.getColor();
    };
    // New entries wait in a batch so that a record never merges into one of its own packet
    // that is not a normal item.
    std::vector<std::shared_ptr<PropsVo>> batch;
    for (const PropsProtocol::pt_bag_props& record : msg.list()) {
        auto item = std::make_shared<PropsVo>();
        item->setPropsMsgData(record);
        // The template is checked before the item is compared, merged or sorted, so every drop
        // added here has one.
        if (item->getBaseVo() == nullptr) {
            log_warn("prison drop without an item template skipped, tid ", record.tid());
            continue;
        }
        // Only normal items stack. With 2 of a template and colour listed and 5 more reported, the
        // listed entry becomes 7 and no new one is added. The count changes on the shared object,
        // so anyone holding it sees the new number.
        if (item->getIsNormalProps()) {
            auto same = [&](const std::shared_ptr<PropsVo>& e) { return sameKind(*e, *item); };
            auto listed = std::find_if(list.begin(), list.end(), same);
            if (listed != list.end()) {
                (*listed)->setCount((*listed)->getCount() + item->getCount());
                continue;
            }
            auto waiting = std::find_if(batch.begin(), batch.end(), same);
            if (waiting != batch.end()) {
                (*waiting)->setCount((*waiting)->getCount() + item->getCount());
                continue;
            }
        }
        batch.push_back(std::move(item));
    }
    list.insert(list.end(), batch.begin(), batch.end());
    // The stable sort keeps drops of one colour in order of arrival, with earlier packets first.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::DROP_UPDATE, int(msg.type()));
}

void SingleBossManager::setSelectBossTid(std::optional<int64_t> tid) {
    mSelectBossTid = tid.value_or(0);
    if (mSelectBossTid > 0) {
        dispatchEvent(LocalEvent::SELECT_BOSS_CHANGE);
    }
}

void SingleBossManager::setSelectFloor(int floor) {
    // An empty selection equals no number, so the first choice always goes through, even for floor
    // 0.
    if (mSelectFloor == floor) {
        return;
    }
    mSelectFloor = floor;
    // The boss is chosen before either event, so a listener to the floor change already reads the
    // matching boss. A floor without bosses gives 0, and the boss event is raised all the same.
    mSelectBossTid = getMinIndexBoss(floor).value_or(0);
    dispatchEvent(LocalEvent::SELECT_FLOOR_CHANGE);
    dispatchEvent(LocalEvent::SELECT_BOSS_CHANGE);
}

void SingleBossManager::updateDefaultSelectFloor() {
    const int64_t rebirth = rebirthLevel();
    auto fits = [&](int floor) { return getDropLevel(floor) > rebirth && isLivingBoss(floor); };
    const int open = getOpenFloor();
    // A selection that still fits is kept so that a refresh does not move the player's choice.
    if (mSelectFloor && *mSelectFloor <= open && fits(*mSelectFloor)) {
        return;
    }
    // Walks down from the highest unlocked floor. With floor 3 open but all its bosses dead, and
    // floor 2 dropping below rebirth level 4 with a living boss, a role of rebirth level 2 lands
    // on floor 2.
    for (int floor = open; floor >= 1; --floor) {
        if (fits(floor)) {
            setSelectFloor(floor);
            return;
        }
    }
    setSelectFloor(open);
}

void SingleBossManager::checkFloor() {
    // As the base does: stored directly, no selection events.
    const std::optional<int> floor = getFloorByScene();
    // Outside the prison's floors there is no scene floor and the old selection stays; the success
    // event is raised either way.
    if (floor && mSelectFloor != floor) {
        mSelectFloor = floor;
    }
    dispatchEvent(LocalEvent::CHECK_FLOOR_SUCCESS);
}

std::optional<int> SingleBossManager::sceneFloor() const { return getFloorByScene(); }

std::vector<const SingleBossBaseVo*> SingleBossManager::getBossListInScene(bool own) const {
    if (!own && ctx().modules().get<CampAssistManager>().isAssistState()) {
        return mAssistList;
    }
    std::vector<const SingleBossBaseVo*> out;
    const std::optional<int> floor = sceneFloor();
    if (!floor) {
        return out;
    }
    for (const BossBaseVo* base : getBossListByFloor(*floor)) {
        const auto* vo = static_cast<const SingleBossBaseVo*>(base);
        if (vo->getUnlockType() != BossUnlockType::None || !getBossIsLock(vo->getBossTid(), false)) {
            out.push_back(vo);
        }
    }
    return out;
}

const SingleBossBaseVo* SingleBossManager::getBossVoByObstructId(int64_t id) const {
    const std::optional<int> floor = sceneFloor();
    if (!floor) {
        return nullptr;
    }
    for (const BossBaseVo* base : getBossListByFloor(*floor)) {
        const auto* vo = static_cast<const SingleBossBaseVo*>(base);
        const std::vector<int64_t>& doors = vo->getObstructIdArr();
        // The first boss in the floor's order that lists the door is the answer, so a door is
        // expected to belong to one boss.
        if (std::find(doors.begin(), doors.end(), id) != doors.end()) {
            return vo;
        }
    }
    return nullptr;
}

bool SingleBossManager::getBossIsLock(int64_t tid, bool own) const {
    return !own && assisting() ? assistLocked(tid) : ownLocked(tid, reported(tid));
}

bool SingleBossManager::assistLocked(int64_t tid) const {
    auto it = mAssistStates.find(tid);
    return it != mAssistStates.end() && it->second.isLock;
}

bool SingleBossManager::ownLocked(int64_t tid, const Reported* r) const {
    // The server's lock decides first, whatever the unlock type. The level rule after it can only
    // add a lock, never lift one.
    if (r != nullptr && r->own.isLock) {
        return true;
    }
    const SingleBossBaseVo* vo = r != nullptr ? r->vo : getSingleBossBaseVo(tid);
    if (vo == nullptr || vo->getUnlockType() != BossUnlockType::None) {
        return false;
    }
    const MonsterBaseVo* monster = scenes().getMonsterBaseDataByTid(tid);
    // With a monster of level 300, a role of level 299 finds the boss locked and one of level 300
    // finds it open. A monster the scene data does not know adds no lock.
    return monster != nullptr && roles().getRoleBaseVo().getLevel() < monster->getLevel();
}

SingleBossManager::DoorState SingleBossManager::getDoorState(int64_t tid) const {
    const Reported* r = reported(tid);
    DoorState door{r != nullptr ? r->vo : getSingleBossBaseVo(tid), false};
    // Returns before the assist and level questions, since a boss without doors needs no lock
    // answer.
    if (door.vo == nullptr || door.vo->getObstructIdArr().empty()) {
        return door;
    }
    door.open = !(assisting() ? assistLocked(tid) : ownLocked(tid, r));
    return door;
}

bool SingleBossManager::isOpen(int64_t tid, bool own) const {
    return getBossBaseVo(tid) == nullptr || !getBossIsLock(tid, own);
}

int64_t SingleBossManager::getBossStateCd(int64_t tid, bool own) const { return stateCd(tid, !own && assisting()); }

// The pointer leads into the kept entry: later reports change what it shows, and a restart ends
// it, so callers should not store it.
const SingleBossManager::LockState* SingleBossManager::getLockState(int64_t tid) const {
    const Reported* r = reported(tid);
    return r ? &r->own : nullptr;
}

const CampAssistBossCDVo* SingleBossManager::getAssistCdVo(int64_t tid) const {
    const Reported* r = reported(tid);
    return r ? &r->assist : nullptr;
}

int64_t SingleBossManager::getBossLastTime(int64_t tid) const {
    const LockState* state = getLockState(tid);
    // With 6 challenges allowed and 2 used this gives 4. The difference is not held at 0.
    return state ? state->fightMax - state->fightTime : 0;
}

SingleBossManager::FightTime SingleBossManager::getFightTimeInfo(int64_t tid) const {
    const LockState* state = getLockState(tid);
    return state ? FightTime{state->fightMax, state->fightTime} : FightTime{};
}

bool SingleBossManager::isDeadAction(int64_t tid) const {
    const Reported* r = reported(tid);
    // Reports that come while assisting update the own relive time but leave the flags alone, so a
    // death flag can outlast the boss's revival. The check on the time hides it then.
    return r != nullptr && r->deadAction && r->own.reliveTime != 0;
}

bool SingleBossManager::isLivingBoss(int floor) const {
    const int64_t now = ctx().gameManager().getClientTime();
    for (const BossBaseVo* vo : getBossListByFloor(floor)) {
        // Here the clock counts: a relive time of 1000 is living from 1000 on, before the server
        // reports 0. `getMinIndexBoss` and the red point wait for that report.
        if (!getBossIsLock(vo->getBossTid(), true) && getBossStateCd(vo->getBossTid(), true) - now <= 0) {
            return true;
        }
    }
    return false;
}

std::optional<int64_t> SingleBossManager::getMinIndexBoss(int floor) const {
    const std::vector<const BossBaseVo*>& list = getBossListByFloor(floor);
    if (list.empty()) {
        return std::nullopt;
    }
    const SingleBossBaseVo* best = nullptr;
    for (const BossBaseVo* base : list) {
        const auto* vo = static_cast<const SingleBossBaseVo*>(base);
        // The whole list is walked because it is sorted by unlock type first, so the smallest
        // place may stand behind an item or VIP boss. If no boss is open and alive, the front one
        // is taken, so a floor with bosses always has a default.
        if (isOpen(vo->getBossTid(), true) && getBossStateCd(vo->getBossTid(), true) <= 0 &&
            (best == nullptr || vo->getModelIndex() < best->getModelIndex())) {
            best = vo;
        }
    }
    return best ? best->getBossTid() : list.front()->getBossTid();
}

std::optional<int64_t> SingleBossManager::getItemBossTid(int floor) const {
    for (const BossBaseVo* base : getBossListByFloor(floor)) {
        if (static_cast<const SingleBossBaseVo*>(base)->getUnlockType() == BossUnlockType::Item) {
            return base->getBossTid();
        }
    }
    return std::nullopt;
}

bool SingleBossManager::isQuickMession(int floor) const {
    // With a quick floor of 3, floors 1 to 3 pass the first test, and each must still drop at the
    // current rebirth level.
    return mQuickFloor >= floor && getDropLevel(floor) > rebirthLevel();
}

bool SingleBossManager::isCanBuy(int floor, bool own) const {
    if (!own) {
        return false;
    }
    const int64_t now = ctx().gameManager().getClientTime();
    for (const BossBaseVo* vo : getBossListByFloor(floor)) {
        const int64_t relive = getBossStateCd(vo->getBossTid(), true);
        // The comparison is strict: a relive time of 1000 counts from 1001 on. A boss without a
        // reported state reads as 0 and passes at once.
        if (relive == 0 || relive < now) {
            return true;
        }
    }
    return false;
}

int64_t SingleBossManager::getDropLevel(int floor) const {
    auto it = mFloorInfo.find(floor);
    // An unknown floor and a known floor without a limit get the same fallback.
    return it != mFloorInfo.end() && it->second.dropLimit ? *it->second.dropLimit : kNoDropLimit;
}

const GiftBaseVo* SingleBossManager::getGiftData(int floor) const {
    auto it = mFloorInfo.find(floor);
    // Gift id 0 means the floor names no gift, so the gift service is not asked.
    if (it == mFloorInfo.end() || it->second.giftId == 0) {
        return nullptr;
    }
    return ctx().modules().get<GiftManager>().getGift(it->second.giftId);
}

SingleBossManager::FeedBack SingleBossManager::getFeedBackInfo(int floor) const {
    auto it = mFloorInfo.find(floor);
    // An unknown floor gives zeros for both the level and the points.
    return it == mFloorInfo.end() ? FeedBack{} : it->second.feedBack;
}
