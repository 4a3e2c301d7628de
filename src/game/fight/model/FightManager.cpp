/*
 * Lends out the players that present skills, picks the next normal attack, remembers one refused
 * action and answers whether the role may attack or gather. A player moves from a free list to an
 * in-use list and back, keyed by skill id, and is never destroyed in between. A normal attack
 * chosen by reviseDefaultSkill stays chosen until useSkillSuccess reports a normal skill, which
 * lets the rotation advance. Cached actions and shake entries carry a game time and are dropped
 * when next read after their lifetime, not by a timer.
 */
#include "game/fight/model/FightManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/base/FlyTextUtil.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/cool/CoolManager.h"
#include "game/fight/players/FightPlayer.h"
#include "game/fight/utils/FightPlayerClassUtil.h"
#include "game/findPath/FindPathManager.h"
#include "game/message/Message.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/npc/NpcInteractiveManager.h"
#include "game/plot/PlotController.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/StateConsts.h"
#include "game/skill/model/SkillManager.h"
#include "game/task/TaskConst.h"
#include "game/task/model/TaskManager.h"

namespace {

// Counts from 0, while PoolNotice counts from 1; notePool adds the difference.
enum PoolKind : int { AttackKind, HitKind, SingKind };

constexpr int64_t kCacheLifeMs = 2000;
constexpr int64_t kShakeOnceMs = 10000;
constexpr int64_t kDanceText = 24008;
constexpr int64_t kSwimText = 225;
constexpr int64_t kHeavyText = 260;

// Keys count from 1 and the records from 0, so key value 1 uses slot 0. The array has five slots,
// so a new key needs a larger array as well as a line in the constructor.
size_t keyIndex(FightConsts::SkillCacheKey key) { return static_cast<size_t>(key) - 1; }

} // namespace

FightManager::FightManager(AppContext& ctx)
    // Provisional until the skill data gives a row per position: every gunner normal
    // attack repeats once or twice.
    : Model(ctx), mStrikerNormalSkillRandom{{{1, 2}, {1, 2}}} {
    using FightConsts::SkillCacheKey;
    // Key and priority are fixed here once; later offers change only the skill id and the time.
    // The held action is a pointer into this array.
    for (SkillCacheKey key : {SkillCacheKey::Horse, SkillCacheKey::Jump, SkillCacheKey::GodArmorTake,
                              SkillCacheKey::GodShield, SkillCacheKey::Skill}) {
        mCacheRecords[keyIndex(key)] = CacheSkillData{key, FightConsts::getSkillCacheData(key).priority};
    }
}

// Defined here because the header only forward-declares FightPlayer, and destroying the pools'
// unique_ptrs needs the complete type.
FightManager::~FightManager() = default;

// Without a game the clock stands at 0, so entries made in that state do not age.
int64_t FightManager::now() const { return ctx().hasGame() ? ctx().game().getTimer() : 0; }

// Both ends count as possible results for the callers: the bag draws from 1 to its size.
int64_t FightManager::draw(int64_t a, int64_t b) const { return ctx().modules().get<FlyTextUtil>().random(a, b); }

// ---- gathering and the rotation

void FightManager::parseGatherDataConfig() {
    std::map<int64_t, std::vector<GatherCondition>> config;
    ConfigManager::forEachRow("gather_condition", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        const std::optional<int64_t> tid = key.asNumber();
        // Rows whose key is not a number are skipped, since lookups go by monster id.
        if (!tid) {
            return;
        }
        // The entry is created even when the row has no tasks; canGather treats an empty list like
        // a missing row.
        std::vector<GatherCondition>& list = config[*tid];
        const cfg::View tasks = row.getTable("condition_task");
        if (!tasks) {
            return;
        }
        for (size_t i = 1; i <= tasks.size(); ++i) {
            const cfg::View c = tasks.getTable(static_cast<int64_t>(i));
            if (c) {
                list.push_back(GatherCondition{c.getInt("task_id"), c.getInt("task_status")});
            }
        }
    });
    // Built aside and moved in at the end, so a repeated call replaces the old conditions instead
    // of adding to them.
    mGatherConfig = std::move(config);
}

// Puts the rotation back to its start: no pending choice, an empty bag, no repeat counts and the
// first list position. The next reviseDefaultSkill call then draws afresh.
void FightManager::clearNoramlSkillIds() {
    mReviseAfterSkill = 0;
    mNormalSkillIds = std::vector<int64_t>{};
    mStrikerNomalCache.clear();
    mStrinkerNomalIndex = 1;
    mLastNormalSkillId = 0;
}

// The conditions are read on the first call. A monster without conditions may always be gathered;
// otherwise one listed task is enough, provided it is accepted, in the Revice state and has a
// subtask aimed at this monster.
bool FightManager::canGather(int64_t monsterTid) {
    if (!mGatherConfig) {
        parseGatherDataConfig();
    }
    auto it = mGatherConfig->find(monsterTid);
    if (it == mGatherConfig->end() || it->second.empty()) {
        return true;
    }
    const TaskManager& tasks = ctx().modules().get<TaskManager>();
    for (const GatherCondition& c : it->second) {
        const TaskVo* task = tasks.getAcceptTaskDataById(c.taskId);
        if (!task || task->getState() != TaskConst::TaskState::Revice) {
            continue;
        }
        const auto& subs = task->getSubTaskList();
        if (std::any_of(subs.begin(), subs.end(), [&](const SubTaskVo& s) { return s.getTargetId() == monsterTid; })) {
            return true;
        }
    }
    return false;
}

// Releases the pending choice so that the next request draws a new one. Success of any other skill
// leaves the choice standing.
void FightManager::useSkillSuccess(int64_t skillId) {
    if (ctx().modules().get<SkillManager>().isNormalSkill(skillId)) {
        mReviseAfterSkill = 0;
    }
}

// Swaps a requested normal attack for the one whose turn it is. Other skills, and no skill, pass
// through unchanged, and a list of one needs no rotation.
std::optional<int64_t> FightManager::reviseDefaultSkill(std::optional<int64_t> skillId) {
    SkillManager& skills = ctx().modules().get<SkillManager>();
    if (!skillId || !skills.isNormalSkill(*skillId)) {
        return skillId;
    }
    const std::vector<int64_t>& list = skills.getNormalSkillIdList();
    if (list.empty()) {
        return skillId;
    }
    if (list.size() == 1) {
        return list.front();
    }
    // The pending choice is given again until useSkillSuccess clears it; otherwise each repeated
    // request would use up a step of the rotation. 0 means none is pending.
    if (mReviseAfterSkill != 0) {
        return mReviseAfterSkill;
    }
    RoleManager& role = ctx().modules().get<RoleManager>();
    const RoleBaseVo& vo = role.getRoleBaseVo();
    // A Striker with a weapon goes through the list in order with repeats; everyone else draws
    // from the shuffled bag.
    std::optional<int64_t> drawn = vo.getCareer() == LivethingConst::Career::Striker && vo.getWeaponType() > 0
                                       ? getStrikerNomalSkill()
                                       : getRandomReviseAfterNomalSkill();
    if (drawn) {
        mReviseAfterSkill = *drawn;
    }
    return drawn;
}

// Draws without replacement and avoids repeating a skill across a refill. With skills 1, 2, 3 and
// none cooling, draws of 2, 1, 3 empty the bag and 3 is remembered. The refill is then {1, 2};
// after 1 is drawn, 3 is put back, leaving {2, 3}, so 3 still gets its turn in the new round.
std::optional<int64_t> FightManager::getRandomReviseAfterNomalSkill() {
    if (!mNormalSkillIds || mNormalSkillIds->empty()) {
        std::vector<int64_t> bag;
        const CoolManager& cool = ctx().modules().get<CoolManager>();
        for (int64_t id : ctx().modules().get<SkillManager>().getNormalSkillIdList()) {
            if (!cool.isCoolSkill(id) && (mLastNormalSkillId == 0 || id != mLastNormalSkillId)) {
                bag.push_back(id);
            }
        }
        mNormalSkillIds = std::move(bag);
        // Happens when every normal skill is cooling or is the one remembered; the caller then
        // gets no skill and nothing is left pending.
        if (mNormalSkillIds->empty()) {
            return std::nullopt;
        }
    }
    std::vector<int64_t>& bag = *mNormalSkillIds;
    // The draw counts from 1, hence the step back by one for the index. The bag is not empty here,
    // so the range is valid.
    const size_t pos = static_cast<size_t>(draw(1, static_cast<int64_t>(bag.size())));
    const int64_t skill = bag[pos - 1];
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(pos - 1));
    // The remembered skill returns only after another has been drawn from the refilled bag, which
    // is what keeps it from coming twice in a row.
    if (mLastNormalSkillId != 0 && std::find(bag.begin(), bag.end(), mLastNormalSkillId) == bag.end()) {
        bag.push_back(mLastNormalSkillId);
        mLastNormalSkillId = 0;
    } else if (mLastNormalSkillId == 0 && bag.empty()) {
        mLastNormalSkillId = skill;
    }
    return skill;
}

// Gives each list position a drawn number of uses before moving on. With skills 11 and 12 and a
// draw of 2 for 11, the calls return 11, 11, then 12 with a draw of its own, and after the last
// position the first again.
std::optional<int64_t> FightManager::getStrikerNomalSkill() {
    const std::vector<int64_t>& list = ctx().modules().get<SkillManager>().getNormalSkillIdList();
    if (list.empty()) {
        return std::nullopt;
    }
    // The position outlives a change of the skill list, so a shorter list may leave it past the
    // end.
    if (mStrinkerNomalIndex > list.size()) {
        mStrinkerNomalIndex = 1;
    }
    int64_t skill = list[mStrinkerNomalIndex - 1];
    if (auto it = mStrikerNomalCache.find(skill); it != mStrikerNomalCache.end()) {
        if (it->second.count < it->second.maxCount) {
            ++it->second.count;
            return skill;
        }
        // The finished count is removed so that the skill's next turn draws a new number of
        // repeats.
        mStrikerNomalCache.erase(it);
        mStrinkerNomalIndex = mStrinkerNomalIndex + 1 > list.size() ? 1 : mStrinkerNomalIndex + 1;
        skill = list[mStrinkerNomalIndex - 1];
    }
    GAME_ASSERT(!mStrikerNormalSkillRandom.empty(), "FightManager: no repeat ranges for the gunner's normal attacks");
    const StrikerRepeat& row = mStrinkerNomalIndex <= mStrikerNormalSkillRandom.size()
                                   ? mStrikerNormalSkillRandom[mStrinkerNomalIndex - 1]
                                   : mStrikerNormalSkillRandom.front();
    const bool single = ctx().modules().get<RoleManager>().isSingleHand();
    // A position without a row takes the first range of the first row.
    const std::array<int64_t, 2>& range = mStrinkerNomalIndex <= mStrikerNormalSkillRandom.size()
                                              ? (single ? row.singleHand : row.twoHand)
                                              : row.singleHand;
    // The count starts at 1 because this call is already the first use; a draw of 1 therefore
    // means no repeat.
    mStrikerNomalCache[skill] = StrikerCount{1, draw(range[0], range[1])};
    return skill;
}

// The first normal skill of the list, without touching the rotation or the pending choice.
std::optional<int64_t> FightManager::getDefaultSkill() const {
    const std::vector<int64_t>& list = ctx().modules().get<SkillManager>().getNormalSkillIdList();
    if (list.empty()) {
        return std::nullopt;
    }
    return list.front();
}

// ---- the pools

FightPlayer* FightManager::handOut(Pool& pool, int64_t skillId, int kind) {
    // A free player of the same skill is reused before a new one is made. With no class for the
    // skill nothing is made, and the caller gets null.
    std::unique_ptr<FightPlayer> player;
    if (auto it = pool.free.find(skillId); it != pool.free.end() && !it->second.empty()) {
        player = std::move(it->second.back());
        it->second.pop_back();
    } else {
        FightPlayerClassUtil& classes = ctx().modules().get<FightPlayerClassUtil>();
        const FightPlayerClassUtil::PlayerClass* cls = kind == AttackKind ? classes.getAttackPlayerClass(skillId)
                                                       : kind == HitKind  ? classes.getHitPlayerClass(skillId)
                                                                          : classes.getSingSkillPlayerClass(skillId);
        if (cls) {
            player = cls->make(ctx());
        }
    }
    if (!player) {
        return nullptr;
    }
    player->setSkillId(skillId);
    FightPlayer* out = player.get();
    // Ownership moves into the in-use list before the observer is told. Moving the unique_ptr does
    // not move the player, so the raw pointer stays valid.
    pool.inUse[skillId].push_back(std::move(player));
    notePool(pool, out, skillId, true);
    return out;
}

// The skill id and pool must be those of the hand-out, since only that list is searched. Null is
// ignored.
void FightManager::giveBack(Pool& pool, FightPlayer* player, int64_t skillId) {
    if (!player) {
        return;
    }
    auto owner = [player](const std::unique_ptr<FightPlayer>& p) { return p.get() == player; };
    if (auto f = pool.free.find(skillId); f != pool.free.end()) {
        GAME_ASSERT(std::none_of(f->second.begin(), f->second.end(), owner),
                    "FightManager: a player of skill " + std::to_string(skillId) + " given back twice");
    }
    auto it = pool.inUse.find(skillId);
    std::unique_ptr<FightPlayer> held;
    if (it != pool.inUse.end()) {
        auto at = std::find_if(it->second.begin(), it->second.end(), owner);
        if (at != it->second.end()) {
            held = std::move(*at);
            it->second.erase(at);
        }
        // Empty lists are removed, as hasInUseList looks only for the key.
        if (it->second.empty()) {
            pool.inUse.erase(it);
        }
    }
    // The pools own every player: one not handed out for this skill is not theirs to keep.
    GAME_ASSERT(held != nullptr, "FightManager: a player given back under skill " + std::to_string(skillId) +
                                     " that was not handed out for it");
    pool.free[skillId].push_back(std::move(held));
    notePool(pool, player, skillId, false);
}

// The kind is told by comparing the pool's address with the members, so it must be one of this
// object's pools and not a copy.
void FightManager::notePool(const Pool& pool, const FightPlayer* player, int64_t skillId, bool out) const {
    if (mPoolObserver) {
        const int kind = &pool == &mAttackPool ? AttackKind : &pool == &mHitPool ? HitKind : SingKind;
        mPoolObserver(PoolNotice{kind + 1, skillId, player, out});
    }
}

size_t FightManager::inUsePlayerCount() const {
    size_t n = 0;
    for (const Pool* pool : {&mAttackPool, &mHitPool, &mSingPool}) {
        for (const auto& [id, list] : pool->inUse) {
            n += list.size();
        }
    }
    return n;
}

// Only attack players depend on the skill's data: an unknown skill is logged as an error, while
// one that needs no attack presentation gives null silently.
FightPlayer* FightManager::getAttackPlayer(int64_t skillId) {
    const SkillBaseVo* base = ctx().modules().get<SkillManager>().getSkillBaseVoByTid(skillId);
    if (!base) {
        log_error("无法获取技能id为【" + std::to_string(skillId) + "】的攻击播放器");
        return nullptr;
    }
    if (!base->getNeedPlayAttack()) {
        return nullptr;
    }
    return handOut(mAttackPool, skillId, AttackKind);
}

FightPlayer* FightManager::getHitPlayer(int64_t skillId) { return handOut(mHitPool, skillId, HitKind); }

FightPlayer* FightManager::getSingPlayer(int64_t skillId) { return handOut(mSingPool, skillId, SingKind); }

void FightManager::returnAttackPlayer(FightPlayer* player, int64_t skillId) { giveBack(mAttackPool, player, skillId); }

void FightManager::returnHitPlayer(FightPlayer* player, int64_t skillId) { giveBack(mHitPool, player, skillId); }

void FightManager::returnSingPlayer(FightPlayer* player, int64_t skillId) { giveBack(mSingPool, player, skillId); }

void FightManager::clearAttackIngAndHitIngPlayer() {
    // Setting a player invalid may return it at once: walk copies of the lists.
    auto each = [](PlayerDic& dic, auto&& act) {
        // The copied pointers stay good while the lists change, because a returned player moves to
        // the free list and is not destroyed.
        std::vector<FightPlayer*> players;
        for (auto& [id, list] : dic) {
            for (auto& p : list) {
                players.push_back(p.get());
            }
        }
        for (FightPlayer* p : players) {
            act(*p);
        }
    };
    each(mAttackPool.inUse, [](FightPlayer& p) { p.setInvalid(true); });
    each(mHitPool.inUse, [](FightPlayer& p) { p.setInvalid(true); });
    each(mSingPool.inUse, [](FightPlayer& p) { p.stop(); });
}

size_t FightManager::freePlayerCount(int64_t skillId) const {
    size_t n = 0;
    for (const Pool* pool : {&mAttackPool, &mHitPool, &mSingPool}) {
        if (auto it = pool->free.find(skillId); it != pool->free.end()) {
            n += it->second.size();
        }
    }
    return n;
}

size_t FightManager::inUsePlayerCount(int64_t skillId) const {
    size_t n = 0;
    for (const Pool* pool : {&mAttackPool, &mHitPool, &mSingPool}) {
        if (auto it = pool->inUse.find(skillId); it != pool->inUse.end()) {
            n += it->second.size();
        }
    }
    return n;
}

bool FightManager::hasInUseList(int64_t skillId) const {
    return mAttackPool.inUse.count(skillId) || mHitPool.inUse.count(skillId) || mSingPool.inUse.count(skillId);
}

// ---- the action cache

void FightManager::setCacheSkillData(FightConsts::SkillCacheKey key, int64_t skillID) {
    CacheSkillData& offered = mCacheRecords[keyIndex(key)];
    // With nothing held, any offer is accepted whatever its priority.
    if (!mCacheSkillData) {
        offered.skillID = skillID;
        offered.time = now();
        mCacheSkillData = &offered;
        return;
    }
    // A smaller number ranks higher, and an equal one with another key also takes over: against a
    // held priority of 3, an offer of 3 replaces it and 4 is dropped. The same key never restarts
    // its own time.
    if (offered.priority <= mCacheSkillData->priority && offered.key != mCacheSkillData->key) {
        offered.skillID = skillID;
        offered.time = now();
        mCacheSkillData = &offered;
        return;
    }
    // Still timed from the first offer, the newest requested skill is the one remembered.
    if (key == FightConsts::SkillCacheKey::Skill && mCacheSkillData->key == key) {
        mCacheSkillData->skillID = skillID;
    }
}

const FightManager::CacheSkillData* FightManager::getCacheSkillData() {
    // Expiry is checked on reading: an action is still returned at 2,000 ms of age and dropped at
    // 2,001. The result points at the shared record, which a later offer may rewrite.
    if (mCacheSkillData && now() - mCacheSkillData->time > kCacheLifeMs) {
        mCacheSkillData = nullptr;
    }
    return mCacheSkillData;
}

// Without a key whatever is held is dropped; with one, only an action held under that key, so a
// caller cannot discard another's request.
void FightManager::clearCacheSkillData(std::optional<FightConsts::SkillCacheKey> key) {
    if (mCacheSkillData && (!key || mCacheSkillData->key == *key)) {
        mCacheSkillData = nullptr;
    }
}

// ---- the gates

bool FightManager::checkCanEnterAttackProcess(bool showNotice) {
    ModulesDefine& m = ctx().modules();
    // Dancing is tested first because it is the one refusal with a message here; the conditions
    // below just return false.
    if (m.get<CampfireDanceManager>().getRoleIsDanceing()) {
        if (showNotice) {
            m.get<Message>().show(LanguageUtil::getLanguage(kDanceText));
        }
        return false;
    }
    RoleManager& role = m.get<RoleManager>();
    const RoleBaseVo& vo = role.getRoleBaseVo();
    return role.getCanAttack(false) && role.getCanAutoAttack(false) && !vo.isDead() && !vo.isSinging() &&
           !role.getHorseOptionLock() && !vo.getIsJumpIng() && !role.getJumpLock() && !vo.getIsPlayingJumpHorse() &&
           !m.get<PlotController>().isPlaying() && !m.get<NpcInteractiveManager>().getIsInteractiveNpc();
}

bool FightManager::checkCanAttack(bool showNotice) {
    ModulesDefine& m = ctx().modules();
    RoleManager& role = m.get<RoleManager>();
    // The general permission comes first, so a role barred by it gets neither the swimming nor the
    // carrying message.
    if (!role.getCanAttack() || !role.getCanAutoAttack()) {
        return false;
    }
    const RoleBaseVo& vo = role.getRoleBaseVo();
    if (vo.getIsSwimmState()) {
        if (showNotice) {
            m.get<Message>().show(LanguageUtil::getLanguage(kSwimText));
        }
        return false;
    }
    if (vo.getIsPickHeavyState()) {
        if (showNotice) {
            m.get<Message>().show(LanguageUtil::getLanguage(kHeavyText));
        }
        return false;
    }
    return true;
}

bool FightManager::checkCanSendUseSkill() const {
    ModulesDefine& m = ctx().modules();
    const RoleMoveOperateManager& move = m.get<RoleMoveOperateManager>();
    // Joystick, click and path movement are ruled out first, so the Move state accepted below is
    // only movement from another source.
    if (move.getIsJoystickMove() || move.getIsClickMove() || m.get<FindPathManager>().getIsAutoFindPath()) {
        return false;
    }
    using StateConsts::States;
    const States state = m.get<RoleProxy>().getActionState();
    return state == States::Idle || state == States::Move || state == States::Attack;
}

// ---- shake once

void FightManager::setShakeScreenSkillCache(int64_t skillId) { mShakeScreenSkillCache[skillId] = now(); }

// True while the skill's entry is at most 10,000 ms old. An older one is erased when asked about;
// entries never asked about stay until the cache is cleared.
bool FightManager::getShakeScreenSkillCache(int64_t skillId) {
    auto it = mShakeScreenSkillCache.find(skillId);
    if (it == mShakeScreenSkillCache.end()) {
        return false;
    }
    if (now() - it->second > kShakeOnceMs) {
        mShakeScreenSkillCache.erase(it);
        return false;
    }
    return true;
}

// The map's transparent comparison finds the name without building a string, which is needed only
// on first use. References into a std::map survive later insertions, so a caller may keep the
// result.
FightManager::UseIndex& FightManager::getUseIndex(std::string_view className) {
    auto it = mUseIndex.find(className);
    if (it == mUseIndex.end()) {
        it = mUseIndex.emplace(std::string(className), UseIndex{}).first;
    }
    return it->second;
}
