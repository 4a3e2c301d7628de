/*
 * Decides fight questions from the facts and numbers passed in, and changes none of them. One
 * group settles who is a friend or an enemy, whether a skill may be used and which one to pick.
 * The other works out ranges, area shapes and landing points, where y is height and most distances
 * are measured on the ground. The direction helpers always return a usable unit vector, so the
 * point functions need no check for actors standing on the same spot.
 */
#include "game/fight/utils/FightRules.h"

#include <cmath>
#include <numbers>

#include "game/role/PkModeConst.h"

namespace FightRules {
namespace {

using LivethingConst::MonsterType;

} // namespace

bool isEnemy(const SceneFacts& scene, const PlayerFacts& player, const ObjectFacts* object) {
    return object && isEnemyOf(scene, player, ObjectFactsView(*object));
}

// Tells a caller whether the object's safe cell can still matter, so it has to stay in step with
// the order of tests in `isEnemy`.
bool readsObjectSafeCell(const SceneFacts& scene, const PlayerFacts& player) {
    // The last test of `isEnemy` for players, past its earlier answers.
    return scene.hasSceneRecord && !scene.safeScene && !player.onSafeCell && !sideScene(scene) && !scene.campWar;
}

bool isFriend(const SceneFacts& scene, const PlayerFacts& player, const ObjectFacts* object) {
    if (!object || !takesPart(object->type)) {
        return false;
    }
    const ObjectFacts& o = *object;
    // Comes before the hit and skill tests, so the own actor is a friend even when it cannot be
    // hit.
    if (o.isOwn) {
        return true;
    }
    if (!o.canHit || !player.canUseSkill || o.chainCut) {
        return false;
    }
    switch (o.type) {
    case LivethingConst::SummoBoss:
    case LivethingConst::Pet:
        if (!o.owner) {
            return false;
        }
        // A pet or summoned boss takes its owner's side. The call repeats for the owner, so the
        // owner must pass the same tests.
        return o.owner->isOwn || isFriend(scene, player, o.owner);
    case LivethingConst::Monster:
        if (o.monsterType == MonsterType::Collect) {
            return false;
        }
        // An owner id of 0 means no owner and must not match; the player's own monster is a friend
        // without its owner's record.
        if (o.ownerId != 0 && o.ownerId == player.id) {
            return true;
        }
        return o.ownerId != 0 && o.ownerById && isFriend(scene, player, o.ownerById);
    case LivethingConst::Player:
        // In these scenes a shared battle camp is enough; otherwise the ordinary camp decides.
        if ((scene.battle || scene.threeWar || scene.campWar) && o.battleCamp == player.battleCamp) {
            return true;
        }
        return o.camp == player.camp;
    default: return false;
    }
}

// The order of the tests matters: cooldown comes first, then the state of the actor, then what the
// skill asks of its target. The first test that fails gives the answer, and only cooldown and
// flying can add a text for the player.
AttackAnswer checkAttack(const AttackFacts& f) {
    if (f.skillId == 0 || f.cancelTarget) {
        return {};
    }
    if (f.checkCooldown && f.cooling) {
        AttackAnswer a;
        // Normal attacks are refused silently while cooling, even when notices are wanted.
        if (f.notice && !f.normalSkill) {
            a.toast = kCoolingText;
        }
        return a;
    }
    if (f.hasActor) {
        if (f.actorFlying) {
            AttackAnswer a;
            if (f.notice) {
                a.toast = kFlyingText;
            }
            return a;
        }
        if (f.actorDead || !f.actorCanHit || !f.actorFightAble) {
            return {};
        }
        if (f.actorIsMonster) {
            // Accepted at once, so neither the skill record nor the target rules below are
            // consulted.
            if (f.monsterType == MonsterType::Crash) {
                return {true, std::nullopt};
            }
            // A monster with a special skill takes that skill only; 0 puts no limit on it.
            if (f.specialSkill != 0 && f.specialSkill != f.skillId) {
                return {};
            }
        }
    }
    if (!f.hasSkillRecord) {
        return {};
    }
    using SkillConst::NeedTargetType;
    using SkillConst::TargetType;
    if (f.needType == NeedTargetType::Need && !f.hasActor) {
        return {};
    }
    // `Need` is content with any actor, while this also compares the actor's kind with the skill's
    // target type.
    if (f.needType == NeedTargetType::NeedAndCheck) {
        if (!f.hasActor || (f.targetType == TargetType::Monster && !f.actorIsMonster) ||
            (f.targetType == TargetType::Player && !f.actorIsPlayer) ||
            (f.targetType == TargetType::Self && !f.actorIsPlayerSelf)) {
            return {};
        }
    }
    // The relation counts only when there is an actor. The first flag set decides, so an enemy
    // skill never reaches the friend test, and a skill with no flag passes.
    if (f.hasActor) {
        if (f.enemySkill) {
            return {f.enemy, std::nullopt};
        }
        if (f.friendSkill) {
            return {f.isFriend, std::nullopt};
        }
        if (f.resultAll) {
            return {f.enemy || f.isFriend, std::nullopt};
        }
    }
    return {true, std::nullopt};
}

bool needToCancel(const SceneFacts& scene, std::optional<LivethingConst::LivethingType> targetType, bool bodyOnLine) {
    if (!targetType || !bodyOnLine) {
        return false;
    }
    if (scene.campWar && (*targetType == LivethingConst::Player || *targetType == LivethingConst::Pet)) {
        return true;
    }
    return scene.growSpiral && *targetType == LivethingConst::Monster;
}

bool isRepeatClick(const RepeatFacts& f) {
    if (!f.hasRecord || f.hudPosition == SkillConst::SkillPos::Normal) {
        return false;
    }
    // The bounds differ: a sing skill clicked again after exactly 300 ms is no repeat, while
    // another skill after exactly 1000 ms still is.
    return f.sing ? f.elapsedMs < 300 : f.elapsedMs <= 1000;
}

// The first fitting candidate wins, so the order of the list is the priority. A special skill goes
// ahead of the list without being checked.
std::optional<int64_t> pickSkillByTarget(int64_t specialSkill, bool transformed,
                                         const std::vector<SkillCandidate>& candidates) {
    if (specialSkill != 0) {
        return specialSkill;
    }
    for (const SkillCandidate& c : candidates) {
        if (!c.learnt) {
            continue;
        }
        // When transformed, a skill has to be able to attack, and its slot does not matter.
        // Otherwise `Skill_6` is left out, and a friend skill off cooldown will do as well.
        if (transformed) {
            if (c.canAttack) {
                return c.id;
            }
            continue;
        }
        if (c.hudPosition != SkillConst::SkillPos::Skill_6 && (c.canAttack || (c.friendSkill && !c.cooling))) {
            return c.id;
        }
    }
    return std::nullopt;
}

// The part of the radius that scaling added: radius 3 at scale 1.5 was 2 before, so the growth is
// 1. A scale of 0 or less counts as 1 and gives no growth.
double bodyGrowth(double bodyRadius, double modelScale) {
    const double s = modelScale > 0 ? modelScale : 1;
    return bodyRadius - bodyRadius / s;
}

// `g` is added and `s` multiplies. With r 4, g 1 and s 1.5, `DisScaleCalcAdd` gives 5 and
// `DisAddCalcCalcScale` gives 6, but both leave 4 when the area is centred on the caster.
double calcRadius(double r, SkillConst::ArmorChangeCalcType kind, SkillConst::CalcCenterType centre, double g,
                  double s) {
    using K = SkillConst::ArmorChangeCalcType;
    const bool caster = centre == SkillConst::CalcCenterType::Caster;
    switch (kind) {
    case K::DisAddCalcAdd: return r + g;
    case K::DisScaleCalcAdd: return caster ? r : r + g;
    case K::DisAddCalcCalcScale: return caster ? r : r * s;
    case K::DisScaleCalcScale: return r * s;
    default: return r;
    }
}

double calcDistance(double d, SkillConst::ArmorChangeCalcType kind, SkillConst::CalcCenterType centre, double g,
                    double s) {
    using K = SkillConst::ArmorChangeCalcType;
    // Only an area centred on the target has its distance changed: 10 becomes 11 with g 1, or 15
    // with s 1.5.
    if (centre != SkillConst::CalcCenterType::Target) {
        return d;
    }
    switch (kind) {
    case K::DisAdd:
    case K::DisAddCalcAdd:
    case K::DisAddCalcCalcScale: return d + g;
    case K::DisScale:
    case K::DisScaleCalcAdd:
    case K::DisScaleCalcScale: return d * s;
    default: return d;
    }
}

// Left and right sectors differ from the plain ones only by a turn of -90 or 90; a type not listed
// gets the default plan.
AreaPlan areaPlan(SkillConst::AreaType type) {
    using A = SkillConst::AreaType;
    using M = AreaPlan::Main;
    switch (type) {
    case A::Circle:
    case A::Circle2: return {M::Cylinder, 0, 0, 0, false};
    case A::Rect_3: return {M::Box, SkillConst::RECT_3_WIDTH, 0, 0, false};
    case A::Double_Rect_3: return {M::Box, SkillConst::RECT_3_WIDTH, 0, 0, true};
    case A::Rect_5: return {M::Box, SkillConst::RECT_5_WIDTH, 0, 0, false};
    case A::Double_Rect_5: return {M::Box, SkillConst::RECT_5_WIDTH, 0, 0, true};
    case A::Sector_30: return {M::Fan, 0, 30, 0, false};
    case A::Sector_60: return {M::Fan, 0, 60, 0, false};
    case A::Sector_90: return {M::Fan, 0, 90, 0, false};
    case A::Sector_105: return {M::Fan, 0, 105, 0, false};
    case A::Sector_180: return {M::Fan, 0, 180, 0, false};
    case A::Left_Sector_60: return {M::Fan, 0, 60, -90, false};
    case A::Left_Sector_90: return {M::Fan, 0, 90, -90, false};
    case A::Left_Sector_105: return {M::Fan, 0, 105, -90, false};
    case A::Left_Sector_180: return {M::Fan, 0, 180, -90, false};
    case A::Right_Sector_60: return {M::Fan, 0, 60, 90, false};
    case A::Right_Sector_90: return {M::Fan, 0, 90, 90, false};
    case A::Right_Sector_105: return {M::Fan, 0, 105, 90, false};
    case A::Right_Sector_180: return {M::Fan, 0, 180, 90, false};
    default: return {};
    }
}

bool needsOwnCellBox(SkillConst::CalcCenterType centre, SkillConst::AreaType type) {
    return centre == SkillConst::CalcCenterType::Caster && type != SkillConst::AreaType::Circle &&
           type != SkillConst::AreaType::Rect_3_40_3;
}

// Tries the vector, then the fallback, then +z, skipping any with no ground length or one that is
// not finite. Height is dropped before measuring, so (3, 9, 4) gives (0.6, 0, 0.8).
engine::Vector3 levelUnitOr(const engine::Vector3& v, const engine::Vector3& fallback) {
    for (const engine::Vector3& c : {v, fallback}) {
        const double len = std::hypot(c.x, c.z);
        if (len > 0 && std::isfinite(len)) {
            return {c.x / len, 0, c.z / len};
        }
    }
    return {0, 0, 1};
}

// The same order of choices, but height counts and is kept in the direction.
engine::Vector3 unitOr(const engine::Vector3& v, const engine::Vector3& fallback) {
    for (const engine::Vector3& c : {v, fallback}) {
        const double len = c.length();
        if (len > 0 && std::isfinite(len)) {
            return c / len;
        }
    }
    return {0, 0, 1};
}

// The list holds the outer range, then the inner one: {8, 3} gives 8 or 3, and {8} has an inner
// range of 0. An empty list gives `radius` for both.
double checkRange(const std::vector<double>& scout, double radius, bool inner) {
    if (scout.empty()) {
        return radius;
    }
    if (inner) {
        return scout.size() > 1 ? scout[1] : 0;
    }
    return scout[0];
}

namespace {
double level(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
} // namespace

engine::Vector3 approachPoint(const engine::Vector3& caster, const engine::Vector3& target, double volume,
                              bool movePoint, double gridLength, const engine::Vector3& facing) {
    // Inside `volume` a moving caster stays where it is; otherwise the point lies one `gridLength`
    // from the caster toward the target, or along `facing` when both stand on one spot.
    if (level(caster, target) < volume) {
        return movePoint ? caster : caster + levelUnitOr(target - caster, facing) * gridLength;
    }
    // A move stops `volume` short of the target, on the caster's side: from x 0 to a target at x
    // 10 with volume 2 it ends at x 8.
    return movePoint ? target + levelUnitOr(caster - target, -facing) * volume : target;
}

// Keeps the point at least `gridLength` from the caster: a target 1 away with a length of 3 moves
// out to 3. A moved point takes the caster's height.
engine::Vector3 pushOut(const engine::Vector3& caster, const engine::Vector3& target, double gridLength,
                        const engine::Vector3& facing) {
    if (level(caster, target) >= gridLength) {
        return target;
    }
    return caster + levelUnitOr(target - caster, facing) * gridLength;
}

HitFlyResult hitFly(const engine::Vector3& target, std::optional<engine::Vector3> attacker,
                    const engine::Vector3& targetFacing, double ratio, const HitFlyRow& row, int percent, int turn) {
    const engine::Vector3 back{-targetFacing.x, targetFacing.y, -targetFacing.z};
    // Away from the attacker, or backwards from the target's facing when there is no attacker or
    // both share a position. Height is kept in this direction, so a difference in level tilts the
    // flight.
    engine::Vector3 dir = attacker ? unitOr(target - *attacker, back) : unitOr(back, {0, 0, -1});
    const double q = percent / 100.0;
    // The percentage lengthens the distance but not the height: ratio 1, distance 4 and 50 percent
    // give 6.
    const double s = ratio * row.dis * (1 + q);
    const double h = ratio * row.height;
    // A turn by a positive angle is clockwise seen from above: +z toward +x.
    const double a = turn * std::numbers::pi / 180;
    // A turn of 90 takes (0, 0, 1) to (1, 0, 0).
    dir = {dir.x * std::cos(a) + dir.z * std::sin(a), dir.y, -dir.x * std::sin(a) + dir.z * std::cos(a)};
    return {target + dir * s, s, h};
}

// The attacker's type matters only for a monster hitting a monster that is no robot. Beyond that,
// text is shown when the local player, or a pet or summoned boss of theirs, is struck.
bool canFlyText(LivethingConst::LivethingType attackerType, const FlyTextFacts& f) {
    if (attackerType == LivethingConst::Monster && f.targetType == LivethingConst::Monster && !f.targetRobot) {
        return true;
    }
    if (f.targetIsLocalPlayer) {
        return true;
    }
    return (f.targetType == LivethingConst::Pet || f.targetType == LivethingConst::SummoBoss) && f.ownerIsLocalPlayer;
}

} // namespace FightRules
