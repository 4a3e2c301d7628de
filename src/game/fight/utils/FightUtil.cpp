/*
 * Turns live scene records into the plain facts that the combat rules judge, and applies the
 * answers to hostility tests, skill permission, area queries and target points. Hostility calls
 * take scene and player facts from a hold, gather the object's own facts together with its owner
 * chain, then hand all three to a rule. The fact stores, the held facts and the id list of the
 * area queries are members reused between calls, so nested judgements need storage of their own.
 * Skill functions look up the skill record first and fall back to a neutral answer, such as zero,
 * no entry or the caster's position, when there is none.
 */
#include "game/fight/utils/FightUtil.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "game/base/FlyTextUtil.h"
#include "game/cool/CoolManager.h"
#include "game/fight/consts/HitFlyParams.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/utils/SelectTargetUtil.h"
#include "game/message/Message.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/AutoFightManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/CameraController.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/PathFinder.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/SceneUtil.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/model/SkillManager.h"

using engine::Vector3;
using LivethingConst::LivethingType;
using namespace FightRules;

namespace {

// Height is left out, so points at (0, 90, 0) and (3, 10, 4) are 5 apart.
double fightUtilLevelDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The third argument of the body test on the line to a target.
constexpr double kBodyLineWidth = 200;

// A service as looked up once while a hold lives: `slot` keeps it until the hold ends.
template <class T>
const T& heldService(AppContext& ctx, const T*& slot, bool holding) {
    // A filled slot is trusted without looking at `holding`, so whatever ends the hold must also
    // empty the slot.
    if (slot) {
        return *slot;
    }
    const T& service = ctx.modules().get<T>();
    // Outside a hold the slot stays empty and the next call looks the service up again.
    if (holding) {
        slot = &service;
    }
    return service;
}

} // namespace

// ---- facts

SceneFacts FightUtil::sceneFacts() const {
    // Held facts win over fresh ones, so callers inside one hold agree on the scene even if the
    // services change meanwhile.
    if (mHeldScene) {
        return *mHeldScene;
    }
    SceneFacts f = gatherSceneFacts();
    // Kept only while a hold lives; otherwise this copy would be served to later calls after the
    // scene had changed.
    if (mHolds > 0) {
        mHeldScene = f;
    }
    return f;
}

// Follows the same hold rule as `sceneFacts`: a copy of the held facts if there are any, else a
// fresh gathering that is stored only during a hold.
PlayerFacts FightUtil::playerFacts() const {
    if (mHeldPlayer) {
        return *mHeldPlayer;
    }
    PlayerFacts f = gatherPlayerFacts();
    if (mHolds > 0) {
        mHeldPlayer = f;
    }
    return f;
}

// Stores the facts without looking at `mHolds`, so the caller must have a `FactsHold` alive. The
// reference points into the member and is good only as long as the held value stays in place;
// `sceneFacts` returns a copy for callers without a hold.
const SceneFacts& FightUtil::heldSceneFacts() const {
    if (!mHeldScene) {
        mHeldScene = gatherSceneFacts();
    }
    return *mHeldScene;
}

// Needs a live `FactsHold` for the same reason as `heldSceneFacts`: it fills the member
// unconditionally and returns a reference into it.
const PlayerFacts& FightUtil::heldPlayerFacts() const {
    if (!mHeldPlayer) {
        mHeldPlayer = gatherPlayerFacts();
    }
    return *mHeldPlayer;
}

SceneFacts FightUtil::gatherSceneFacts() const {
    SceneFacts f;
    const auto& types = mCtx.modules().get<SceneTypeManager>();
    const auto& scene = mCtx.modules().get<SceneManager>();
    using SceneConst::SceneType;
    // A scene tid of 0 means no scene was entered, and the hostility rule then finds no player or
    // pet hostile.
    f.hasSceneRecord = scene.curSceneTid() != 0;
    f.safeScene = scene.getCurSceneBaseVo().getIsSafe();
    f.campWar = types.isInScene(SceneType::CampWar);
    f.battle = types.isInBattle();
    f.threeWar = types.isInScene(SceneType::ThreeWar);
    f.asynOneVsOne = types.isInScene(SceneType::AsynOneVsOne);
    f.oneVsMany = types.isInScene(SceneType::OneVsMany);
    f.growSpiral = types.isGrowSpiralDupScene();
    return f;
}

// Takes the scene service through the hold's slot, so following many owner chains within one hold
// costs one lookup.
const SceneManager& FightUtil::sceneService() const { return heldService(mCtx, mHeldScenes, mHolds > 0); }

const RoleManager& FightUtil::roleService() const { return heldService(mCtx, mHeldRoles, mHolds > 0); }

// A grid value is a set of layer bits, so the safe bit is masked out and the other layers of the
// cell do not matter.
bool FightUtil::onSafeCell(const Vector3& p) const {
    return (mCtx.modules().get<RoleProxy>().getGridValueByWorldPos(p.x, p.z) & GridConsts::Layers::Safe) > 0;
}

PlayerFacts FightUtil::gatherPlayerFacts() const {
    const RoleBaseVo& role = mCtx.modules().get<RoleManager>().getRoleBaseVo();
    PlayerFacts f;
    f.id = role.getID();
    f.type = LivethingConst::Player;
    f.camp = role.getCamp();
    f.battleCamp = role.getBattleCamp();
    // A make-up id above 0 is what counts as transformed, here and for scene objects alike; the
    // faction war rule compares the two, so both must use the same test.
    f.transformed = role.getMakeUpID() > 0;
    f.pkMode = role.getPkMode();
    f.onSafeCell = onSafeCell(mCtx.modules().get<RoleProxy>().getPosition3D());
    f.canUseSkill = role.getCanUseSkill();
    return f;
}

// Inlined where it is called: the walk over a battle's actors judges hundreds a tick.
[[gnu::always_inline]] inline void FightUtil::objectFacts(const LivethingVo& record, ObjectFacts& f,
                                                          std::deque<ObjectFacts>& store, const SceneFacts& scene,
                                                          bool safeCells,
                                                          std::vector<const LivethingVo*>& chain) const {
    // Fills `f` from one record and then, through `followOwners`, from its owners, which come back
    // here for their own facts. `store` and `chain` are passed along the whole recursion and must
    // outlive the use of `f`, because its owner pointers lead into `store`.
    const LivethingVo* vo = &record;
    f.type = vo->getType();
    f.id = vo->getID();
    f.isOwn = vo->isRole();
    f.isUIModel = vo->getIsUIModel();
    f.fightAble = vo->getIsFightAbleThing();
    f.ownerId = vo->getOwnerId();
    f.ownerType = vo->getOwnerType();
    f.belongId = vo->getBelongId();
    f.belongsToPlayer = roleService().checkIsRole(f.belongId);
    f.robotPet = vo->getIsRobotPet();
    f.robot = vo->getIsRobot();
    f.monsterType = vo->getMonsterType();
    f.tid = vo->getTid();
    f.camp = vo->getCamp();
    f.battleCamp = vo->getBattleCamp();
    f.transformed = vo->getMakeUpID() > 0;
    f.dead = vo->isDead();
    f.canHit = vo->getCanHit();
    // The walk-grid lookup is made for players alone, and only when `readsObjectSafeCell` said the
    // rule may ask. In other cases the fact keeps its default of false.
    if (f.type == LivethingConst::Player && safeCells) {
        f.onSafeCell = onSafeCell(vo->getPosition());
    }
    // These conditions mirror the order of the hostility rule, which settles dead collectables and
    // the faction war before it asks about gathering. If that order changes, this test and
    // `RecordFacts::canGather` must change with it.
    if (f.type == LivethingConst::Monster && f.monsterType == LivethingConst::MonsterType::Collect && !f.dead &&
        !scene.campWar) {
        f.canGather = mCtx.modules().get<FightManager>().canGather(f.tid);
    }

    if (followsOwners(*vo)) {
        followOwners(*vo, f, store, scene, safeCells, chain);
    }
}

// Decides which records need the chain walk and which may be judged through `RecordFacts`. It has
// to cover the same cases as the owner lookups in `followOwners`: a monster with owner id 0 has no
// owner, while a pet or summoned boss is looked up whatever its id.
bool FightUtil::followsOwners(const LivethingVo& vo) {
    const LivethingType t = vo.getType();
    return t == LivethingConst::Pet || t == LivethingConst::SummoBoss ||
           (t == LivethingConst::Monster && vo.getOwnerId() != 0);
}

// Answers as `FightRules::ObjectFactsView` over the facts `objectFacts` would gather for a
// record without owners, each read from the record when the rule asks for it.
class FightUtil::RecordFacts {
public:
    // With this false the rule compiles without its owner branches, so a pet would come out as not
    // hostile and a summoned boss as hostile. Records for which `followsOwners` is true must
    // therefore go through `objectFacts`.
    static constexpr bool kHasOwners = false;
    RecordFacts(const FightUtil& fu, const LivethingVo& vo, const SceneFacts& scene, bool safeCells)
        : mFu(fu), mVo(vo), mScene(scene), mSafeCells(safeCells) {}
    bool isUIModel() const { return mVo.getIsUIModel(); }
    LivethingType type() const { return mVo.getType(); }
    bool isOwn() const { return mVo.isRole(); }
    bool fightAble() const { return mVo.getIsFightAbleThing(); }
    int64_t ownerId() const { return mVo.getOwnerId(); }
    LivethingType ownerType() const { return mVo.getOwnerType(); }
    int64_t belongId() const { return mVo.getBelongId(); }
    bool belongsToPlayer() const { return mFu.roleService().checkIsRole(mVo.getBelongId()); }
    bool robotPet() const { return mVo.getIsRobotPet(); }
    bool robot() const { return mVo.getIsRobot(); }
    LivethingConst::MonsterType monsterType() const { return mVo.getMonsterType(); }
    int64_t camp() const { return mVo.getCamp(); }
    int battleCamp() const { return mVo.getBattleCamp(); }
    bool transformed() const { return mVo.getMakeUpID() > 0; }
    bool dead() const { return mVo.isDead(); }
    // Repeats the condition under which `objectFacts` looks at the grid, so both paths give the
    // same answer for the same record. The type is tested first to spare the lookup.
    bool onSafeCell() const {
        return type() == LivethingConst::Player && mSafeCells && mFu.onSafeCell(mVo.getPosition());
    }
    // Must keep the same conditions as the gathering test in `objectFacts`; otherwise a
    // collectable would be judged differently depending on which path it took.
    bool canGather() const {
        return type() == LivethingConst::Monster && monsterType() == LivethingConst::MonsterType::Collect && !dead() &&
               !mScene.campWar && mFu.mCtx.modules().get<FightManager>().canGather(mVo.getTid());
    }

private:
    // The sources are held by reference and nothing is copied, so an instance must not outlive the
    // record or the scene facts; `appendEnemies` builds one for a single judgement.
    const FightUtil& mFu;
    const LivethingVo& mVo;
    const SceneFacts& mScene;
    bool mSafeCells;
};

void FightUtil::followOwners(const LivethingVo& record, ObjectFacts& f, std::deque<ObjectFacts>& store,
                             const SceneFacts& scene, bool safeCells, std::vector<const LivethingVo*>& chain) const {
    const LivethingVo* vo = &record;
    const SceneManager& scenes = sceneService();
    // The owners, followed through the scene's lookups a bounded number of links: the links
    // come from server data and may be long or go round.
    const LivethingVo* owner = nullptr;
    // A monster has two owner views: one found by id and stated type, one by id alone. They can be
    // different records when ids repeat across types.
    const LivethingVo* ownerById = nullptr;
    if (f.type == LivethingConst::Pet || f.type == LivethingConst::SummoBoss) {
        // Pets and summoned bosses get their owner straight from the record, and `ownerById` stays
        // null for them.
        owner = vo->getOwnerVo();
    } else if (f.type == LivethingConst::Monster && f.ownerId != 0) {
        owner = scenes.getLivethingVoByID(f.ownerId, f.ownerType);
        // The order of the types settles which record wins when several share the id: a player
        // comes before a monster, a monster before a pet, and a pet before a summoned boss.
        for (LivethingType t :
             {LivethingConst::Player, LivethingConst::Monster, LivethingConst::Pet, LivethingConst::SummoBoss}) {
            if ((ownerById = scenes.getLivethingVoByID(f.ownerId, t))) {
                break;
            }
        }
    }
    // Leaves before the record is pushed, so the push and the pop below stay paired.
    if (!owner && !ownerById) {
        return;
    }
    // `chain` holds the records on the path being followed, not every record met. The pop at the
    // end takes this one off again, so an owner reached by two separate branches is not mistaken
    // for a cycle.
    chain.push_back(vo);
    auto seen = [&](const LivethingVo* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
    // If A is owned by B and B by A, judging A gives the chain A, then A, B. B's owner A is
    // already in it, so B is cut here and the recursion ends.
    if (static_cast<int>(chain.size()) > kMaxOwnerLinks || (owner && seen(owner)) || (ownerById && seen(ownerById))) {
        log_warn("FightUtil: the owner chain of ", f.type, " ", f.id, " is cut: too long or a cycle");
        f.chainCut = true;
    } else {
        const auto facts = [&](const LivethingVo& o) {
            // A deque keeps its elements in place when it grows at the end. With a vector, a
            // deeper owner could move the records and leave this reference and the stored owner
            // pointers dangling.
            ObjectFacts& kept = store.emplace_back();
            objectFacts(o, kept, store, scene, safeCells, chain);
            return &kept;
        };
        if (owner) {
            f.owner = facts(*owner);
        }
        if (ownerById) {
            // When both lookups found the same record its facts are shared, which saves following
            // the rest of that chain twice.
            f.ownerById = ownerById == owner ? f.owner : facts(*ownerById);
        }
        // A cut anywhere further up is passed down to the object asked about. In the cycle of A
        // and B above, B's cut marks A as well, and a cut through either owner view is enough.
        f.chainCut = (f.owner && f.owner->chainCut) || (f.ownerById && f.ownerById->chainCut);
    }
    chain.pop_back();
}

// ---- hostility and permission

bool FightUtil::judge(const LivethingVo* vo, Rule rule) const {
    // A null object is neither enemy nor friend.
    if (!vo) {
        return false;
    }
    // Read in place from a hold: a target search judges hundreds of objects in its own.
    const FactsHold hold(*this);
    const SceneFacts& scene = heldSceneFacts();
    const PlayerFacts& player = heldPlayerFacts();
    const bool safeCells = readsObjectSafeCell(scene, player);
    // The outer judgement still points into `mFactsStore`, and `judgeHere` would clear it. The
    // nested call therefore works on locals and leaves the members alone.
    if (mJudging) {
        // Asked again while judging (from a lookup the facts make): storage of its own.
        std::deque<ObjectFacts> store;
        std::vector<const LivethingVo*> chain;
        ObjectFacts facts;
        objectFacts(*vo, facts, store, scene, safeCells, chain);
        return rule(scene, player, &facts);
    }
    // The flag is set before any fact is gathered, so a lookup that comes back to `judge` takes
    // the branch above.
    const Busy busy{mJudging = true};
    return judgeHere(*vo, rule, scene, player, safeCells);
}

[[gnu::always_inline]] inline bool FightUtil::judgeHere(const LivethingVo& vo, Rule rule, const SceneFacts& scene,
                                                        const PlayerFacts& player, bool safeCells) const {
    // Drops the owner facts of the previous object. Pointers into the store are valid for one
    // judgement only, so a rule must not keep them, and callers must hold the `mJudging` flag
    // before coming here.
    if (!mFactsStore.empty()) {
        mFactsStore.clear();
    }
    mFactsChain.clear();
    ObjectFacts facts;
    objectFacts(vo, facts, mFactsStore, scene, safeCells, mFactsChain);
    return rule(scene, player, &facts);
}

bool FightUtil::isEnemyThing(const LivethingVo* vo) const { return judge(vo, &isEnemy); }

// Everything it calls is inlined: it runs over every actor of a battle each radar tick.
[[gnu::flatten]] void FightUtil::appendEnemies(const std::vector<Livething*>& things, std::vector<Livething*>& out,
                                               bool (*keep)(const LivethingVo&)) const {
    // Adds the hostile living objects to the end of `out` in the order of `things`, leaving what
    // `out` already held. `keep` is an optional filter asked before the rule.
    if (mJudging) {
        // Asked from inside a judgement: one at a time, each with storage of its own.
        for (Livething* thing : things) {
            if (thing && !thing->getVo().isDead() && (!keep || keep(thing->getVo())) && isEnemyThing(&thing->getVo())) {
                out.push_back(thing);
            }
        }
        return;
    }
    // One hold spans the whole walk, so every actor is judged against the same scene and player,
    // and the facts are gathered once rather than per actor.
    const FactsHold hold(*this);
    const SceneFacts& scene = heldSceneFacts();
    const PlayerFacts& player = heldPlayerFacts();
    const bool safeCells = readsObjectSafeCell(scene, player);
    const Busy busy{mJudging = true};
    for (Livething* thing : things) {
        if (!thing) {
            continue;
        }
        const LivethingVo& vo = thing->getVo();
        // The cheap tests come first: a dead or filtered actor costs no hostility judgement.
        if (vo.isDead() || (keep && !keep(vo))) {
            continue;
        }
        // A record without owners is judged where it stands; the others gather their chain.
        const bool enemy = followsOwners(vo) ? judgeHere(vo, &isEnemy, scene, player, safeCells)
                                             : isEnemyOf(scene, player, RecordFacts(*this, vo, scene, safeCells));
        if (enemy) {
            out.push_back(thing);
        }
    }
}

bool FightUtil::isFriendThing(const LivethingVo* vo) const { return judge(vo, &isFriend); }

bool FightUtil::needToCancelTarget(const Livething* actor) const {
    if (!actor) {
        return false;
    }
    const SceneFacts scene = sceneFacts();
    // Leaves early because the body test on the line is costly and can matter only in these two
    // scenes. `needToCancel` then weighs the type of the target against the scene.
    if (!scene.campWar && !scene.growSpiral) {
        return false;
    }
    // The line starts at the local player, whichever actor is the target.
    const Vector3 from = mCtx.modules().get<RoleProxy>().getPosition3D();
    const bool body = mCtx.modules().get<PathFinder>().hasPhysicsBody(from, actor->getPosition(), kBodyLineWidth);
    return needToCancel(scene, actor->getType(), body);
}

bool FightUtil::checkIsTargetCanAttack(const Livething* actor, int64_t skillId, bool notice, bool coolCheck) const {
    const auto& skills = mCtx.modules().get<SkillManager>();
    AttackFacts f;
    f.skillId = skillId;
    f.checkCooldown = coolCheck;
    f.notice = notice;
    // A skill id of 0 stands for no skill: target dropping, cooldown and the normal-skill flag
    // keep their false defaults.
    if (skillId != 0) {
        f.cancelTarget = needToCancelTarget(actor);
        f.cooling = mCtx.modules().get<CoolManager>().isCoolSkill(skillId);
        f.normalSkill = skills.isNormalSkill(skillId);
    }
    // Without an actor `hasActor` stays false and the other actor facts keep their defaults, so
    // `checkAttack` has to look at `hasActor` before reading them.
    if (actor) {
        const LivethingVo& vo = actor->getVo();
        f.hasActor = true;
        f.actorFlying = vo.getIsFlying();
        f.actorDead = actor->isDead();
        f.actorCanHit = vo.getCanHit();
        f.actorFightAble = vo.getIsFightAbleThing();
        f.actorIsMonster = actor->isMonster();
        f.actorIsPlayer = actor->isPlayer();
        f.actorIsPlayerSelf = actor->getID() == mCtx.modules().get<RoleManager>().getRoleBaseVo().getID();
        f.monsterType = vo.getMonsterType();
        f.specialSkill = vo.getSpecialSkillID();
    }
    if (const SkillBaseVo* skill = skills.getSkillBaseVoByTid(skillId)) {
        f.hasSkillRecord = true;
        f.needType = skill->getNeedTargetType();
        f.targetType = skill->getTargetType();
        f.enemySkill = skill->isEnemySkill();
        f.friendSkill = skill->isFriendSkill();
        f.resultAll = skill->getResultType() == SkillConst::ResultType::All;
        // Hostility and friendship are worked out only for a skill that cares about sides. For
        // other skills both facts read false even if the actor is an enemy, so they must not be
        // taken as an answer there.
        if (actor && (f.enemySkill || f.friendSkill || f.resultAll)) {
            f.enemy = isEnemyThing(&actor->getVo());
            f.isFriend = isFriendThing(&actor->getVo());
        }
    }
    const AttackAnswer answer = checkAttack(f);
    // The toast is shown whether or not the attack is allowed, so a call can have a visible
    // effect. Silent probes such as `getSkillIdByTarget` pass `notice` as false.
    if (answer.toast) {
        mCtx.modules().get<Message>().show(LanguageUtil::getLanguage(*answer.toast));
    }
    return answer.allowed;
}

bool FightUtil::checkRepeatClickSkillId(int64_t skillId) const {
    const SkillBaseVo* skill = mCtx.modules().get<SkillManager>().getSkillBaseVoByTid(skillId);
    RepeatFacts f;
    if (skill) {
        f.hasRecord = true;
        f.hudPosition = skill->getHudPosition();
        f.sing = skill->getType() == SkillConst::SkillType::Sing;
        // Time since the last use, on the game's own timer. It is left at 0 when the skill has no
        // record, which `hasRecord` tells apart from a skill used just now.
        f.elapsedMs = mCtx.game().getTimer() - skill->getLastUseTime();
    }
    return isRepeatClick(f);
}

std::optional<int64_t> FightUtil::getSkillIdByTarget(const Livething* actor) const {
    const auto& skills = mCtx.modules().get<SkillManager>();
    const auto& cool = mCtx.modules().get<CoolManager>();
    const int64_t special = actor ? actor->getVo().getSpecialSkillID() : 0;
    // A special skill on the target wins outright, before any lock, cooldown or permission test.
    if (special != 0) {
        return special;
    }
    const bool transformed = mCtx.modules().get<RoleManager>().getRoleBaseVo().getMakeUpID() > 0;
    // The candidates are judged one by one: the first that qualifies decides.
    for (int64_t id : skills.getFightSkillList()) {
        const SkillBaseVo* skill = skills.getSkillBaseVoByTid(id);
        // Locked skills never become candidates, which is why `learnt` can keep its default of
        // true below.
        if (!skill || skill->getIsLock()) {
            continue;
        }
        SkillCandidate c;
        c.id = id;
        c.hudPosition = skill->getHudPosition();
        c.friendSkill = skill->isFriendSkill();
        c.cooling = cool.isCoolSkill(id);
        c.canAttack = checkIsTargetCanAttack(actor, id, false, true);
        // The special skill is passed as 0 because it was dealt with above. Handing over one
        // candidate at a time keeps the order of the fight list and spares the permission test for
        // skills after the first match.
        if (auto picked = pickSkillByTarget(0, transformed, {c})) {
            return picked;
        }
    }
    return std::nullopt;
}

// ---- areas

const FightSkillVo* FightUtil::fightSkill(int64_t skillId, const Livething* caster) const {
    // The flag asks for the local player's own form of the skill. A missing caster counts as not
    // the local player.
    return mCtx.modules().get<SkillManager>().getFightSkillVo(skillId, caster && caster->isRole());
}

double FightUtil::calcSkillCalcRadius(const LivethingVo& caster, const FightSkillVo& skill) const {
    const double g = bodyGrowth(caster.getBodyRadius(), caster.getModelScale());
    // Guards the factor handed to the radius rule: a scale of 0 or -1 becomes 1, while 1.5 is used
    // as it is. `calcSkillDistance` uses the same guard and the two should stay alike.
    const double s = caster.getModelScale() > 0 ? caster.getModelScale() : 1;
    return calcRadius(skill.getRadius(), skill.getArmorChangeCalcType(), skill.getCenter(), g, s);
}

double FightUtil::calcSkillDistance(const LivethingVo& caster, int64_t skillId) const {
    const FightSkillVo* skill = mCtx.modules().get<SkillManager>().getFightSkillVo(skillId, caster.isRole());
    if (!skill) {
        // An unknown skill has no reach.
        return 0;
    }
    const double g = bodyGrowth(caster.getBodyRadius(), caster.getModelScale());
    const double s = caster.getModelScale() > 0 ? caster.getModelScale() : 1;
    return calcDistance(skill->getDistance(), skill->getArmorChangeCalcType(), skill->getCenter(), g, s);
}

// Works on its own copy: x and z stay, and y becomes the scene height at that spot.
Vector3 FightUtil::onGround(Vector3 p) const {
    p.y = SceneUtil::getSceneHeight(mCtx, p.x, p.z);
    return p;
}

std::vector<FightUtil::FilterEntry>& FightUtil::calcTargetList(std::vector<FilterEntry>& entries,
                                                               const std::vector<int64_t>& ids,
                                                               const Livething& caster) const {
    const auto& scenes = mCtx.modules().get<SceneManager>();
    for (int64_t id : ids) {
        // A caster is never its own target, even when the query box covers its cell.
        if (id == caster.getClientID()) {
            continue;
        }
        const Livething* thing = scenes.getLivethingByClientID(id);
        // Ids already listed are skipped, so an object caught by two overlapping shapes is hit
        // once. The earlier entry stays as it is.
        if (!thing || std::any_of(entries.begin(), entries.end(), [id](const FilterEntry& e) { return e.id == id; })) {
            continue;
        }
        entries.push_back(
            {id, fightUtilLevelDistance(caster.getPosition(), thing->getPosition()), isFriendThing(&thing->getVo())});
    }
    return entries;
}

std::vector<FightUtil::FilterEntry> FightUtil::getSkillFilterList(int64_t skillId, const Livething& caster,
                                                                  std::optional<Vector3> direction,
                                                                  std::optional<Vector3> targetPoint) const {
    std::vector<FilterEntry> entries;
    const FightSkillVo* skill = fightSkill(skillId, &caster);
    if (!skill) {
        return entries;
    }
    // Each entry needs a friend judgement; the hold lets all of them share one gathering of scene
    // and player facts.
    const FactsHold hold(*this);
    const auto& select = mCtx.modules().get<SelectTargetUtil>();
    const double r = calcSkillCalcRadius(caster.getVo(), *skill);
    const Vector3 P = caster.getPosition();
    // A zero direction falls back to the caster's facing, then +z.
    const Vector3 D = levelUnitOr(direction.value_or(caster.getNeedToTrunDir()), caster.getDirection());
    // Without a target point the skill aims one full radius ahead, so with a radius of 300 facing
    // +z, T lies 300 further along z.
    Vector3 T = targetPoint.value_or(P + D * r);
    Vector3 S = P;
    // S is where the shapes start. It is the caster's position for a caster-centred skill, else
    // the target point, and in that case S and T coincide.
    if (skill->getCenter() != SkillConst::CalcCenterType::Caster) {
        S = T;
    }
    S = onGround(S);
    T = onGround(T);
    // Measured from the local player whoever the caster is.
    const Vector3 F = onGround(select.getMaxDisPoint(r, D));

    // Kept apart from `mIds`, which the main query below writes to.
    std::vector<int64_t> ownCell;
    if (needsOwnCellBox(skill->getCenter(), skill->getRange())) {
        // When S and T coincide their difference is zero, and the attack direction D takes its
        // place. The box then runs from half a cell behind S to half a cell ahead and is one cell
        // wide, so it covers one cell's square around S.
        const Vector3 u = unitOr(T - S, D);
        const double half = GridConsts::GridLength / 2;
        select.obbQuerySceneObject(S - u * half, S + u * half, GridConsts::GridLength, ownCell);
    }
    const AreaPlan plan = areaPlan(skill->getRange());
    std::vector<int64_t> back;
    switch (plan.main) {
    case AreaPlan::Main::Cylinder: select.aacQuerySceneObject(S, r, mIds); break;
    case AreaPlan::Main::Box:
        select.obbQuerySceneObject(S, F, plan.width, mIds);
        if (plan.backBox) {
            // The second box uses the same width and reach but the opposite direction. Its ids go
            // to `back`, since `mIds` still holds those of the front box.
            select.obbQuerySceneObject(S, onGround(select.getMaxDisPoint(r, -D)), plan.width, back);
        }
        break;
    case AreaPlan::Main::Fan: {
        // A turned fan needs its own far point: D is rotated by the plan's turn and then projected
        // to the radius and the ground, just as F was.
        const Vector3 aim =
            plan.turn == 0 ? F : onGround(select.getMaxDisPoint(r, ExtendMath::vector3_rotateByAngle(D, plan.turn)));
        select.aafQuerySceneObject(S, aim, plan.angle, r, mIds);
        break;
    }
    // `mIds` is a member and may still hold the ids of an earlier query, so an area without a
    // shape must empty it.
    case AreaPlan::Main::None: mIds.clear(); break;
    }
    const auto& scenes = mCtx.modules().get<SceneManager>();
    // The main shape's ids are added without a search for duplicates, as the list is still empty
    // when this starts. Nothing called in the loop may run a query into `mIds`.
    for (int64_t id : mIds) {
        if (id == caster.getClientID()) {
            continue;
        }
        if (const Livething* thing = scenes.getLivethingByClientID(id)) {
            entries.push_back(
                {id, fightUtilLevelDistance(caster.getPosition(), thing->getPosition()), isFriendThing(&thing->getVo())});
        }
    }
    if (!ownCell.empty()) {
        calcTargetList(entries, ownCell, caster);
    }
    // The side lists come after the main one because `calcTargetList` compares them with the
    // entries already present.
    calcTargetList(entries, back, caster);
    return entries;
}

// ---- points

double FightUtil::getSkillCheckRange(int64_t skillId, bool inner) const {
    // Asks for the local player's form of the skill whoever the caster is, so check ranges do not
    // vary between casters.
    const FightSkillVo* skill = mCtx.modules().get<SkillManager>().getFightSkillVo(skillId, true);
    if (!skill) {
        return 0;
    }
    return checkRange(skill->getScoutDisData(), skill->getRadius(), inner);
}

bool FightUtil::sectorRangeHasSceneObject(const Livething* caster, double angle, double radius,
                                          const Livething* target) const {
    // A null caster stands for the local player's scene object, which can itself be absent.
    if (!caster) {
        caster = mCtx.modules().get<SceneManager>().getRole();
    }
    if (!caster) {
        return false;
    }
    const auto& select = mCtx.modules().get<SelectTargetUtil>();
    const Vector3 P = caster->getPosition();
    const Vector3 D = levelUnitOr(caster->getNeedToTrunDir(), caster->getDirection());
    // A full turn needs no direction, so a cylinder replaces the fan. The fan takes its aim from a
    // point one cell ahead, while its reach comes from `radius`.
    if (angle >= 360) {
        select.aacQuerySceneObject(P, radius, mIds);
    } else {
        select.aafQuerySceneObject(P, P + D * GridConsts::GridLength, angle, radius, mIds);
    }
    // With a target the question is whether that very object was found; without one, any found
    // object is enough.
    if (target) {
        return std::find(mIds.begin(), mIds.end(), target->getClientID()) != mIds.end();
    }
    return !mIds.empty();
}

bool FightUtil::isInNearsetRange(const Livething* caster, int64_t skillId, const Livething* target) const {
    // Has to come first: a null target passed on would turn the question into whether any object
    // is in range.
    if (!target) {
        return false;
    }
    // A target qualifies in the scouting sector ahead out to the outer range, or on any side
    // within the inner range. The circle is queried only when the sector missed.
    return sectorRangeHasSceneObject(caster, SkillConst::SCOUT_ANGLE, getSkillCheckRange(skillId), target) ||
           sectorRangeHasSceneObject(caster, 360, getSkillCheckRange(skillId, true), target);
}

Vector3 FightUtil::getRoleMoveTargetPos(int64_t skillId, const Livething& caster, std::optional<Vector3> direction,
                                        std::optional<double> offset, const Livething* target, bool movePoint) const {
    const Vector3 R = caster.getPosition();
    const FightSkillVo* skill = fightSkill(skillId, &caster);
    // Standing still is the answer for an unknown skill, a skill without movement and a caster
    // that cannot move.
    if (!skill || !skill->getMoveAble() || !caster.getVo().getCanMove()) {
        return R;
    }
    const Vector3 facing = levelUnitOr(caster.getDirection(), {0, 0, 1});
    const Vector3 D = levelUnitOr(direction.value_or(caster.getNeedToTrunDir()), facing);
    // `offset` is a factor, not a length: with a skill distance of 600 and an offset of 0.5 the
    // dash covers 300. Without one the full distance counts.
    const double k = offset.value_or(1);
    if (caster.isPet() && target && movePoint) {
        const Vector3 Q = target->getPosition();
        // The pet stops at the target's edge on its own side. From x = 0 toward a target at x =
        // 500 with volume 80 it ends at x = 420. If both stand on the same spot, its facing picks
        // the side.
        return Q + levelUnitOr(R - Q, facing) * target->getVolume();
    }
    const auto& select = mCtx.modules().get<SelectTargetUtil>();
    const auto& pather = mCtx.modules().get<PathFinder>();
    const bool ignore = skill->isMoveAndIgnoreObstacles();
    // The dash along D when no target is used. `revisePoint` gets the obstacle flag so that a
    // skill that ignores obstacles is treated differently from one that does not.
    auto fullDash = [&] { return pather.revisePoint(R, select.getMaxDisPoint(skill->getDistance() * k, D), ignore); };
    // Going to the target needs a clear straight walk, unless the skill ignores obstacles. If the
    // way is blocked the caster dashes along D instead.
    if (target && skill->needToMoveTarget() &&
        (ignore || pather.isCanStraightLine(R, target->getPosition(), GridConsts::Layers::Walk))) {
        // The counterattack callback may be unset, so it is tested before it is called.
        const bool assisted = mCtx.modules().get<AutoFightManager>().getIsAutoFight() ||
                              (isCounterattacking && isCounterattacking());
        // A player steering by hand goes to the target only when it lies in the sector ahead;
        // otherwise the chosen direction is respected. Auto fight and counterattacks skip this
        // test and go to the target on any side.
        if (!assisted &&
            !sectorRangeHasSceneObject(&caster, SkillConst::SCOUT_ANGLE, getSkillCheckRange(skillId), target)) {
            return fullDash();
        }
        return approachPoint(R, target->getPosition(), target->getVolume(), movePoint, GridConsts::GridLength, facing);
    }
    return fullDash();
}

Vector3 FightUtil::getRoleAttackTargetPos(int64_t skillId, const Livething& caster, std::optional<Vector3> direction,
                                          std::optional<double> offset, const Livething* target) const {
    const FightSkillVo* skill = fightSkill(skillId, &caster);
    const Vector3 P = caster.getPosition();
    if (!skill) {
        return P;
    }
    if (skill->getMoveAble()) {
        // A moving skill aims where it would go, but with the move flag clear, so `approachPoint`
        // yields the target itself rather than the stop at its edge.
        return getRoleMoveTargetPos(skillId, caster, direction, offset, target, false);
    }
    const Vector3 facing = levelUnitOr(caster.getDirection(), {0, 0, 1});
    const Vector3 D = levelUnitOr(direction.value_or(caster.getNeedToTrunDir()), facing);
    const double k = offset.value_or(1);
    if (skill->getType() == SkillConst::SkillType::Summon) {
        return mCtx.modules().get<SelectTargetUtil>().getMaxDisPoint(skill->getRadius() * k, D);
    }
    // A target in check range draws the aim to itself. One that is half a cell away would give too
    // short a line, so `pushOut` moves the point to one full cell from the caster.
    if (skill->needToMoveTarget() && target && isInNearsetRange(&caster, skillId, target)) {
        return pushOut(P, target->getPosition(), GridConsts::GridLength, facing);
    }
    // With no usable target the aim lies straight ahead at the radius times the offset factor.
    return P + D * skill->getRadius() * k;
}

engine::Quaternion FightUtil::getAttackDirBySkillIndicator(std::optional<Vector3> stick) const {
    const RoleProxy& role = mCtx.modules().get<RoleProxy>();
    const Vector3 facing = role.getDirection();
    // Only the level axes count: a stick at rest, or moved in y alone, leaves the character's
    // facing in charge.
    const bool inUse = stick && (stick->x != 0 || stick->z != 0);
    Vector3 d = inUse ? Vector3{stick->x, stick->y, -stick->z} : facing;
    d = unitOr(d, facing);
    // No angle between the two vectors counts as no turn, which leaves the character's current
    // rotation.
    const double a = ExtendMath::get_angle_by_two_vector(facing, d).value_or(0);
    double yaw = role.getRotation() + a;
    // Stick input is relative to the view, so the camera's yaw is added to bring it into the
    // world. The facing is already a world direction and must not get it.
    if (inUse) {
        yaw += mCtx.modules().get<CameraController>().getYaw();
    }
    return engine::Quaternion::fromAngleAxis(yaw, {0, 1, 0});
}

// Depends on the skill alone: an unknown skill or a back type of 0 gives false.
bool FightUtil::checkCanPlayHitBackOrFly(int64_t skillId, const Livething*) const {
    const FightSkillVo* skill = mCtx.modules().get<SkillManager>().getFightSkillVo(skillId);
    return skill && skill->getBackType() > 0;
}

bool FightUtil::checkCanPlayHitFly(int64_t skillId, const LivethingVo& target) const {
    const FightSkillVo* skill = mCtx.modules().get<SkillManager>().getFightSkillVo(skillId);
    // Both sides must agree: the monster needs a fling distance above 0 and the skill a fling
    // ratio above 0. The null test on the skill has to stand before its ratio is read.
    return target.getType() == LivethingConst::Monster && target.getHitFlyDis() > 0 && skill &&
           skill->getHitFlyRatio() > 0;
}

std::optional<FightUtil::HitFlyPoint> FightUtil::getHitFlyPoint(int64_t skillId,
                                                                std::optional<Vector3> attackerPosition,
                                                                const Livething& target) const {
    if (!checkCanPlayHitFly(skillId, target.getVo())) {
        return std::nullopt;
    }
    // Dereferenced without a test because `checkCanPlayHitFly` has just found the same record with
    // the same arguments.
    const FightSkillVo& skill = *mCtx.modules().get<SkillManager>().getFightSkillVo(skillId);
    const HitFlyParams& params = mCtx.modules().get<HitFlyParams>();
    auto row = params.MonsterParams.find(skill.getHitFlyType());
    if (row == params.MonsterParams.end()) {
        // No row sizes the fling of this type.
        return std::nullopt;
    }
    FlyTextUtil& draw = mCtx.modules().get<FlyTextUtil>();
    const auto& dist = params.offsets.Distance;
    const auto& angle = params.offsets.Angle;
    // Both draws are made after the early returns, so a target that is not flung uses up no random
    // numbers. The casts drop the fraction: 12.9 becomes 12.
    const int percent = static_cast<int>(draw.random(dist[0], dist[1]));
    const int turn = static_cast<int>(draw.random(angle[0], angle[1]));
    const HitFlyResult r = hitFly(target.getPosition(), attackerPosition, target.getDirection(), skill.getHitFlyRatio(),
                                  {row->second.dis, row->second.height}, percent, turn);
    return HitFlyPoint{r.point, r.distance, r.height};
}

bool FightUtil::checkTargetCanFlyText(LivethingConst::LivethingType attackerType, const LivethingVo& target) const {
    FlyTextFacts f;
    f.targetType = target.getType();
    f.targetRobot = target.getIsRobot();
    f.targetIsLocalPlayer = target.isRole();
    const LivethingVo* owner = target.getOwnerVo();
    // A target without an owner record counts as not owned by the local player.
    f.ownerIsLocalPlayer = owner && owner->isRole();
    return canFlyText(attackerType, f);
}
