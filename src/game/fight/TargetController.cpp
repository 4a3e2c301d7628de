/*
 * Picks the actors a skill, a target switch or an interaction is aimed at. The searches gather
 * candidates with their level distance, drop those the fight rules or the actor's state rule out,
 * and let nearestAndFarthest or a sort decide. getTargetList makes the list that goes out with a
 * cast. The candidate and id buffers are members reused from call to call, so a search overwrites
 * what the former one left. The sorted list for switching targets and its position are kept on
 * purpose, until they are too old or another kind is asked for.
 */
#include "game/fight/TargetController.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/fight/utils/FightRules.h"
#include "game/fight/utils/SelectTargetUtil.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/AutoFightManager.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/PathFinder.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/model/SkillManager.h"

using engine::Vector3;
using LivethingConst::LivethingType;
using SkillConst::FindTargetType;

namespace {

// Measures on the ground plane and ignores height: from (0, 5, 0) to (3, 9, 4) is 5. Height is
// judged separately where it matters.
double levelDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace

// ---- the choices

TargetController::Preferred TargetController::choosePreferred(std::optional<double> fanDis,
                                                              std::optional<double> ringDis, double outer,
                                                              double inner) {
    // With one distance missing the other search wins unopposed, and with both missing there is no
    // target.
    if (!fanDis) {
        return ringDis ? Preferred::Ring : Preferred::None;
    }
    if (!ringDis) {
        return Preferred::Fan;
    }
    // The fan's target is preferred even when it is farther, as long as the extra distance stays
    // below outer minus inner. With ranges 10 and 4 the margin is 6: a fan target at 7 beats a
    // ring target at 2, but one at 9 loses to it. A difference of exactly 6 goes to the ring.
    return *fanDis - *ringDis < outer - inner ? Preferred::Fan : Preferred::Ring;
}

// One pass finds both ends and returns them as indexes into the given span. With distances 5, 2,
// 9, 2 and limit 9, the 9 is left out, nearest is index 1 and farthest index 0. Nothing below the
// limit leaves both unset, and a single candidate is both.
TargetController::NearFar TargetController::nearestAndFarthest(std::span<const Candidate> candidates, double limit) {
    NearFar r;
    double near = limit;
    double far = -std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const double d = candidates[i].dis;
        // Written as a negation so that a NaN distance is skipped too, which d >= limit would let
        // through.
        if (!(d < limit)) {
            continue;
        }
        // The strict comparison keeps the first of equally near candidates.
        if (d < near) {
            near = d;
            r.nearest = i;
        }
        if (d > far) {
            far = d;
            r.farthest = i;
        }
    }
    return r;
}

// Puts those who are not friends first, nearest in front, and the friends after them. Friends
// count as equal to each other whatever their distance; std::sort needs such a consistent order,
// and it leaves their sequence open.
bool TargetController::targetSort(const FightUtil::FilterEntry& a, const FightUtil::FilterEntry& b) {
    if (a.isFriend) {
        return false;
    }
    return b.isFriend || a.dis < b.dis;
}

bool TargetController::conformToOffY(const Vector3& a, const Vector3& b) {
    // Height may differ by up to OffY either way, the bound included.
    const double dy = a.y - b.y;
    return dy >= -OffY && dy <= OffY;
}

bool TargetController::canInteract(InteractPass pass, const InteractFacts& f) {
    // Common to the three passes: the thing is active and within OffY in height. The negated form
    // turns a NaN height away as well.
    if (!f.active || !(std::abs(f.dy) <= OffY)) {
        return false;
    }
    switch (pass) {
    case InteractPass::Npc: return f.dis <= f.radius && f.talk;
    case InteractPass::Collect:
        // The reach is the skill's cast distance plus the thing's volume, with the bound excluded:
        // 3 and 1 allow 3.9 but not 4. The Npc and Device passes include their bounds.
        return f.collect && !f.dead && f.enemy && f.hasSkillRecord && f.dis < f.castDistance + f.volume;
    case InteractPass::Device: return f.operable && f.dis <= f.volume;
    }
    return false;
}

// ---- the operations

TargetController::TargetController(AppContext& ctx) : Controller(ctx) {}

SceneManager& TargetController::scene() const { return ctx().modules().get<SceneManager>(); }

const FightUtil& TargetController::fightUtil() const { return ctx().modules().get<FightUtil>(); }

// Asks the fight rules with the last flag off, so a skill that is cooling down does not rule a
// target out here.
bool TargetController::canAct(const Livething* thing, int64_t skillId) const {
    return fightUtil().checkIsTargetCanAttack(thing, skillId, false, false);
}

void TargetController::collectAttackable(const Livething& attacker, std::span<const int64_t> ids, int64_t skillId,
                                         bool coolCheck) {
    // Whatever an earlier search left is thrown away; a caller that still needs it must take it
    // out first, as getNearestTarget does.
    mCandidates.clear();
    const SceneManager& scenes = scene();
    const FightUtil& fu = fightUtil();
    const Vector3& from = attacker.getPosition();
    for (int64_t id : ids) {
        Livething* thing = scenes.getLivethingByClientID(id);
        // Ids that no longer resolve and the attacker itself are skipped before the rules are
        // asked.
        if (!thing || thing == &attacker || !fu.checkIsTargetCanAttack(thing, skillId, false, coolCheck)) {
            continue;
        }
        mCandidates.push_back({thing, levelDistance(from, thing->getPosition())});
    }
}

Livething* TargetController::nearestOf(std::span<const Candidate> candidates) const {
    const NearFar nf = nearestAndFarthest(candidates);
    return nf.nearest ? candidates[*nf.nearest].thing : nullptr;
}

Livething* TargetController::calcNearestCanAtkTarget(const Livething* attacker, std::span<const int64_t> ids,
                                                     int64_t skillId) {
    // Declared first, so the hold spans all the rule checks this search makes through FightUtil.
    const FightUtil::FactsHold hold(fightUtil());
    // A null attacker stands for the own role; without a role in the scene there is no result.
    if (!attacker) {
        attacker = scene().getRole();
    }
    if (!attacker) {
        return nullptr;
    }
    collectAttackable(*attacker, ids, skillId, false);
    return nearestOf(mCandidates);
}

Livething* TargetController::getNearestTarget(const Livething* attacker, int64_t skillId) {
    const FightUtil::FactsHold hold(fightUtil());
    if (!attacker) {
        attacker = scene().getRole();
    }
    if (!attacker) {
        return nullptr;
    }
    const FightUtil& fu = fightUtil();
    const auto& select = ctx().modules().get<SelectTargetUtil>();
    const Vector3 p = attacker->getPosition();
    // An attacker whose direction has no level part is taken to face along +z, so the fan still
    // has an axis.
    const Vector3 facing = FightRules::levelUnitOr(attacker->getDirection(), {0, 0, 1});
    const double outer = fu.getSkillCheckRange(skillId);
    const double inner = fu.getSkillCheckRange(skillId, true);

    // First search: a fan of SCOUT_ANGLE out to the outer range, its axis given by a second point
    // one grid length ahead.
    select.aafQuerySceneObject(p, p + facing * GridConsts::GridLength, SkillConst::SCOUT_ANGLE, outer, mIds);
    collectAttackable(*attacker, mIds, skillId, false);
    // Swapped away because the ring search refills mCandidates. Exchanging the buffers avoids a
    // copy and keeps both for reuse.
    mFanCandidates.swap(mCandidates);
    const NearFar fan = nearestAndFarthest(mFanCandidates);
    const std::optional<Candidate> fanTarget =
        fan.nearest ? std::optional<Candidate>(mFanCandidates[*fan.nearest]) : std::nullopt;

    // Second search: all around the attacker, but just out to the inner range, so a close target
    // behind its back can be found.
    select.aacQuerySceneObject(p, inner, mIds);
    collectAttackable(*attacker, mIds, skillId, false);
    const NearFar ring = nearestAndFarthest(mCandidates);
    const std::optional<Candidate> ringTarget =
        ring.nearest ? std::optional<Candidate>(mCandidates[*ring.nearest]) : std::nullopt;

    switch (choosePreferred(fanTarget ? std::optional<double>(fanTarget->dis) : std::nullopt,
                            ringTarget ? std::optional<double>(ringTarget->dis) : std::nullopt, outer, inner)) {
    // The optional is surely filled here, since choosePreferred answers Fan just when it was given
    // a fan distance; the same holds for Ring.
    case Preferred::Fan: return fanTarget->thing;
    case Preferred::Ring: return ringTarget->thing;
    case Preferred::None: break;
    }
    return nullptr;
}

std::pair<Livething*, Livething*> TargetController::getTarget(const Livething* attacker, int64_t skillId,
                                                              std::optional<double> radius,
                                                              std::optional<double> angle) {
    const FightUtil::FactsHold hold(fightUtil());
    if (!attacker) {
        attacker = scene().getRole();
    }
    if (!attacker) {
        return {nullptr, nullptr};
    }
    if (!radius) {
        const FightSkillVo* skill = ctx().modules().get<SkillManager>().getFightSkillVo(skillId, true);
        // A skill without a fight record gets radius 0 and not an error.
        radius = skill ? skill->getRadius() : 0;
    }
    const auto& select = ctx().modules().get<SelectTargetUtil>();
    const Vector3 p = attacker->getPosition();
    NearFar found;
    mCandidates.clear();
    // The angle selects the search: none uses the cylinder, a non-zero one just the fan, and 0
    // tries the fan first and the cylinder if that finds nothing.
    if (angle) {
        const Vector3 facing = FightRules::levelUnitOr(attacker->getDirection(), {0, 0, 1});
        select.aafQuerySceneObject(p, p + facing * GridConsts::GridLength, *angle, *radius, mIds);
        collectAttackable(*attacker, mIds, skillId, false);
        found = nearestAndFarthest(mCandidates);
    }
    // Only the cylinder asks whether the skill is cooling down.
    if (!found.nearest && (!angle || *angle == 0)) {
        select.aacQuerySceneObject(p, *radius, mIds);
        collectAttackable(*attacker, mIds, skillId, true);
        found = nearestAndFarthest(mCandidates);
    }
    // The indexes fit mCandidates because each search refills the buffer and finds its ends again
    // right after. The first of the pair is the nearest, the second the farthest, and both are the
    // same actor when there is one candidate.
    return {found.nearest ? mCandidates[*found.nearest].thing : nullptr,
            found.farthest ? mCandidates[*found.farthest].thing : nullptr};
}

bool TargetController::ignoresTarget(int64_t skillId, const Livething& attacker, const Livething& target) const {
    const auto& skills = ctx().modules().get<SkillManager>();
    const SkillBaseVo* base = skills.getSkillBaseVoByTid(skillId);
    // The question arises just for the own role, fighting by hand, with a skill that has to move
    // to its target. In other cases the target keeps its first place.
    if (!base || !base->needToMoveTarget() || !attacker.isRole() ||
        ctx().modules().get<AutoFightManager>().getIsAutoFight()) {
        return false;
    }
    const FightUtil& fu = fightUtil();
    // A moving skill takes the target first only inside its scout fan and on a line the walk
    // (or the skill's dash through obstacles) can follow.
    auto outOfDash = [&](int64_t id, const SkillBaseVo& moving) {
        if (!fu.sectorRangeHasSceneObject(&attacker, SkillConst::SCOUT_ANGLE, fu.getSkillCheckRange(id), &target)) {
            return true;
        }
        // The straight line is checked last, and not at all for a skill that passes through
        // obstacles.
        return !moving.isMoveAndIgnoreObstacles() &&
               !ctx().modules().get<PathFinder>().isCanStraightLine(attacker.getPosition(), target.getPosition(),
                                                                    GridConsts::Layers::Walk);
    };
    if (base->getMoveAble()) {
        return outOfDash(skillId, *base);
    }
    if (auto it = SkillConst::SkillMapping.find(skillId); it != SkillConst::SkillMapping.end()) {
        // A skill that doesn't move itself may be mapped to one that does. Range and obstacle rule
        // are then taken from the mapped skill, not from the one cast.
        const SkillBaseVo* mapped = skills.getSkillBaseVoByTid(it->second);
        if (mapped && mapped->getMoveAble()) {
            return outOfDash(it->second, *mapped);
        }
    }
    // With no moving skill involved, the target is ignored when it lies outside the skill's near
    // range.
    return !fu.isInNearsetRange(&attacker, skillId, &target);
}

std::vector<TargetController::TargetEntry> TargetController::getTargetList(int64_t skillId, const Livething& attacker,
                                                                           const Vector3& direction,
                                                                           const Livething* target,
                                                                           std::optional<Vector3> targetPoint) {
    const FightUtil::FactsHold hold(fightUtil());
    std::vector<TargetEntry> list;
    const auto& skills = ctx().modules().get<SkillManager>();
    const FightSkillVo* fight = skills.getFightSkillVo(skillId, true);
    // The count is the number of places in the list; without a record or with fewer than one place
    // the cast carries no targets.
    if (!fight || fight->getCount() < 1) {
        return list;
    }
    if (!target && !fight->needGetTargetList()) {
        return list;
    }
    const bool ignored = target && ignoresTarget(skillId, attacker, *target);
    // A skill with one place needs a usable main target. A friend skill moreover refuses the
    // attacker itself and anyone it may not act on.
    if (fight->getCount() == 1) {
        if (!target || ignored) {
            return list;
        }
        const SkillBaseVo* base = skills.getSkillBaseVoByTid(skillId);
        if (base && base->isFriendSkill() && (target == &attacker || !canAct(target, skillId))) {
            return list;
        }
    }
    std::vector<FightUtil::FilterEntry> candidates =
        fightUtil().getSkillFilterList(skillId, attacker, direction, targetPoint);
    int places = fight->getCount();
    list.reserve(static_cast<size_t>(std::min<int>(places, static_cast<int>(candidates.size()))));
    const int64_t targetClientId = target ? target->getClientID() : 0;
    // The main target takes the first place just when it is also in the skill's area. Outside it,
    // no place is used up and the fill below may give it to somebody else.
    if (target && !ignored) {
        auto it = std::find_if(candidates.begin(), candidates.end(),
                               [&](const FightUtil::FilterEntry& e) { return e.id == targetClientId; });
        if (it != candidates.end()) {
            // A selected target in the area that may not be acted on empties the cast.
            if (!canAct(target, skillId)) {
                return {};
            }
            // Candidates carry client ids for scene lookups, while the entries made here hold
            // getID and the type.
            list.push_back({target->getID(), it->dis, target->getType()});
            --places;
        }
    }
    if (places > 0) {
        // The rest goes by targetSort. With a count of 3 and an accepted main target, two places
        // remain for the nearest who are not friends, and friends follow if any place is left.
        if (candidates.size() >= 2) {
            std::sort(candidates.begin(), candidates.end(), &TargetController::targetSort);
        }
        const SceneManager& scenes = scene();
        for (const FightUtil::FilterEntry& e : candidates) {
            if (places == 0) {
                break;
            }
            // Keeps the main target from being listed twice, and an ignored one from coming back
            // through the fill.
            if (target && e.id == targetClientId) {
                continue;
            }
            const Livething* thing = scenes.getLivethingByClientID(e.id);
            // A candidate turned down here uses up no place, so the next in order gets its chance.
            if (!thing || thing->isDead() || !canAct(thing, skillId)) {
                continue;
            }
            list.push_back({thing->getID(), e.dis, thing->getType()});
            --places;
        }
    }
    return list;
}

// ---- the tab cycle

void TargetController::pushToSortData(const std::map<int64_t, std::shared_ptr<Livething>>& things) {
    const Vector3 from = ctx().modules().get<RoleProxy>().getPosition3D();
    for (const auto& [id, thing] : things) {
        // Leaves out the own role, its pet and whatever can't be touched. Hiding is tested later,
        // in getNearestLivething, when an entry is about to be chosen.
        if (!thing || !thing->isActived() || thing->isDead() || thing->isRole() || thing->isOwerPet() ||
            !thing->getVo().getTouchAble()) {
            continue;
        }
        const double dis = levelDistance(from, thing->getPosition());
        // Entries are appended, so several kinds can be gathered into one list before it is
        // sorted. They hold client ids, not pointers, because the list outlives this call.
        if (dis < SceneConst::CHANGE_TARGET_DIS) {
            mSortData.push_back({thing->getClientID(), dis});
        }
    }
}

void TargetController::sortLivething(FindTargetType findType) {
    mSortData.clear();
    const SceneManager& scenes = scene();
    switch (findType) {
    case FindTargetType::All:
        pushToSortData(scenes.getSceneObjectDic(LivethingConst::Player));
        pushToSortData(scenes.getSceneObjectDic(LivethingConst::Pet));
        pushToSortData(scenes.getSceneObjectDic(LivethingConst::Monster));
        break;
    case FindTargetType::Player: pushToSortData(scenes.getSceneObjectDic(LivethingConst::Player)); break;
    case FindTargetType::Monster: pushToSortData(scenes.getSceneObjectDic(LivethingConst::Monster)); break;
    }
    // Sorting comes after all kinds are in, so players, pets and monsters are mixed by distance.
    if (mSortData.size() >= 2) {
        std::sort(mSortData.begin(), mSortData.end(),
                  [](const SortEntry& a, const SortEntry& b) { return a.dis < b.dis; });
    }
}

Livething* TargetController::getNearestLivething(FindTargetType findType, bool hostileOnly) {
    // Repeated calls step through one sorted list, so a quick second call can give the next actor
    // and not the same one again.
    const int64_t now = ctx().game().getTimer();
    // A list built for another kind would hand out objects the caller did not ask for.
    if (!mLastSortTime || now - *mLastSortTime >= SortDelay || findType != mSortType) {
        sortLivething(findType);
        // Positions count from 1, so a fresh list begins with its nearest entry.
        mLastIndex = 1;
        mLastSortTime = now;
        mSortType = findType;
    }
    const SceneManager& scenes = scene();
    const FightUtil& fu = fightUtil();
    const FightUtil::FactsHold hold(fu);
    Livething* found = nullptr;
    const TabStep step = walkTab(mSortData.size(), mLastIndex, [&](size_t pos) {
        // The position is one-based, hence pos - 1 for the vector. The state is tested again
        // because the entry may have died, hidden or left since the list was built.
        Livething* thing = scenes.getLivethingByClientID(mSortData[pos - 1].id);
        if (!thing || thing->isDead() || !thing->isActived() || thing->getVo().getIsHiding() ||
            !thing->getVo().getTouchAble() || (hostileOnly && !fu.isEnemyThing(&thing->getVo()))) {
            return false;
        }
        found = thing;
        return true;
    });
    // Remembered whether or not anything was found; the next call goes on from here.
    mLastIndex = step.lastIndex;
    return found;
}

// ---- nearest by kind

Livething* TargetController::getNearestMonsterBySubType(std::span<const LivethingConst::MonsterType> subTypes) {
    const Vector3 from = ctx().modules().get<RoleProxy>().getPosition3D();
    mCandidates.clear();
    for (const auto& [id, thing] : scene().getSceneObjectDic(LivethingConst::Monster)) {
        if (!thing || !thing->isActived()) {
            continue;
        }
        // An empty list of types accepts any monster.
        if (!subTypes.empty() &&
            std::find(subTypes.begin(), subTypes.end(), thing->getVo().getMonsterType()) == subTypes.end()) {
            continue;
        }
        mCandidates.push_back({thing.get(), levelDistance(from, thing->getPosition())});
    }
    // Monsters at kSearchLimit or beyond are not returned.
    const NearFar nf = nearestAndFarthest(mCandidates, kSearchLimit);
    return nf.nearest ? mCandidates[*nf.nearest].thing : nullptr;
}

TargetController::InteractFacts TargetController::interactFacts(const Livething& thing, const Vector3& from) const {
    const LivethingVo& vo = thing.getVo();
    // Collects what canInteract judges, without judging itself. Fields that do not concern the
    // thing's type keep their defaults.
    InteractFacts f;
    f.active = thing.isActived();
    f.dis = levelDistance(from, thing.getPosition());
    f.dy = thing.getPosition().y - from.y;
    f.radius = vo.getRadius();
    f.talk = vo.getIsTalk();
    f.volume = thing.getVolume();
    switch (vo.getType()) {
    case LivethingConst::Monster: {
        f.collect = vo.getIsCollect();
        f.dead = thing.isDead();
        // The rule book is asked only where the cheap tests leave the question open.
        if (f.active && f.collect && !f.dead) {
            f.enemy = fightUtil().isEnemyThing(&vo);
            if (const FightSkillVo* skill =
                    ctx().modules().get<SkillManager>().getFightSkillVo(vo.getSpecialSkillID(), true)) {
                f.hasSkillRecord = true;
                f.castDistance = skill->getDistance();
            }
        }
        break;
    }
    case LivethingConst::Device: {
        // A device whose current state has no data, or whose opState is 0, can't be operated.
        const auto data = vo.getStateData(vo.getState());
        f.operable = data && data->opState != 0;
        break;
    }
    default: break;
    }
    return f;
}

Livething* TargetController::getNearestInteractiveObj() {
    const FightUtil::FactsHold hold(fightUtil());
    const Vector3 from = ctx().modules().get<RoleProxy>().getPosition3D();
    const SceneManager& scenes = scene();
    // The order is the priority: the first pass with any match ends the search, so an Npc in reach
    // at distance 3 is chosen over a device at 1.
    const std::pair<InteractPass, LivethingType> passes[] = {{InteractPass::Npc, LivethingConst::Npc},
                                                             {InteractPass::Collect, LivethingConst::Monster},
                                                             {InteractPass::Device, LivethingConst::Device}};
    for (const auto& [pass, type] : passes) {
        mCandidates.clear();
        for (const auto& [id, thing] : scenes.getSceneObjectDic(type)) {
            if (!thing) {
                continue;
            }
            const InteractFacts f = interactFacts(*thing, from);
            if (canInteract(pass, f)) {
                mCandidates.push_back({thing.get(), f.dis});
            }
        }
        const NearFar nf = nearestAndFarthest(mCandidates, kSearchLimit);
        if (nf.nearest) {
            return mCandidates[*nf.nearest].thing;
        }
    }
    return nullptr;
}
