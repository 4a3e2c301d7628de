#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/role/PkModeConst.h"
#include "game/scene/LivethingConst.h"
#include "game/skill/SkillConst.h"

// The combat rules as plain functions of plain facts. `FightUtil` gathers the facts from the
// services and asks these; the tests ask them with tables of facts.
namespace FightRules {

// What the current scene is, as the rules ask it.
struct SceneFacts {
    // A current scene's record exists (a scene was entered).
    bool hasSceneRecord = true;
    bool safeScene = false;
    bool campWar = false;
    bool battle = false;
    bool threeWar = false;
    bool asynOneVsOne = false;
    bool oneVsMany = false;
    bool growSpiral = false;
};

// The local player, as the rules ask it.
struct PlayerFacts {
    int64_t id = 0;
    LivethingConst::LivethingType type = LivethingConst::Player;
    int64_t camp = 0;
    int battleCamp = 0;
    bool transformed = false;
    int pkMode = 0;
    bool onSafeCell = false;
    bool canUseSkill = true;
};

// A scene object, its owners resolved to facts as well.
struct ObjectFacts {
    // Provided, not defaulted: a value-initialised record (`emplace_back()`) is then not
    // zero-filled before its members are set, once per object judged.
    ObjectFacts() {} // NOLINT(modernize-use-equals-default)
    LivethingConst::LivethingType type = LivethingConst::Player;
    int64_t id = 0;
    bool isOwn = false;
    bool isUIModel = false;
    bool fightAble = true;
    // A pet's or summoned boss's owner record; for a monster, the owner found by owner id and
    // owner type (`owner`) and by owner id alone (`ownerById`).
    const ObjectFacts* owner = nullptr;
    const ObjectFacts* ownerById = nullptr;
    // The owner chain could not be followed (too long or a cycle): neither hostile nor friendly.
    bool chainCut = false;
    int64_t ownerId = 0;
    LivethingConst::LivethingType ownerType = LivethingConst::Player;
    int64_t belongId = 0;
    bool belongsToPlayer = false;
    bool robotPet = false;
    bool robot = false;
    LivethingConst::MonsterType monsterType = LivethingConst::MonsterType::Normal;
    int64_t tid = 0;
    int64_t camp = 0;
    int battleCamp = 0;
    bool transformed = false;
    bool dead = false;
    bool canHit = true;
    bool onSafeCell = false;
    // A collectable's gathering is allowed now.
    bool canGather = false;
};

bool isEnemy(const SceneFacts& scene, const PlayerFacts& player, const ObjectFacts* object);

inline bool takesPart(LivethingConst::LivethingType t) {
    return t == LivethingConst::Player || t == LivethingConst::Monster || t == LivethingConst::Pet ||
           t == LivethingConst::SummoBoss;
}
inline bool sideScene(const SceneFacts& s) { return s.battle || s.threeWar || s.asynOneVsOne || s.oneVsMany; }

// `ObjectFacts` as the hostility rule reads it.
class ObjectFactsView {
public:
    static constexpr bool kHasOwners = true;
    explicit ObjectFactsView(const ObjectFacts& f) : mF(&f) {}
    bool isUIModel() const { return mF->isUIModel; }
    LivethingConst::LivethingType type() const { return mF->type; }
    bool isOwn() const { return mF->isOwn; }
    bool fightAble() const { return mF->fightAble; }
    std::optional<ObjectFactsView> owner() const {
        return mF->owner ? std::optional<ObjectFactsView>(ObjectFactsView(*mF->owner)) : std::nullopt;
    }
    bool chainCut() const { return mF->chainCut; }
    int64_t ownerId() const { return mF->ownerId; }
    LivethingConst::LivethingType ownerType() const { return mF->ownerType; }
    int64_t belongId() const { return mF->belongId; }
    bool belongsToPlayer() const { return mF->belongsToPlayer; }
    bool robotPet() const { return mF->robotPet; }
    bool robot() const { return mF->robot; }
    LivethingConst::MonsterType monsterType() const { return mF->monsterType; }
    int64_t camp() const { return mF->camp; }
    int battleCamp() const { return mF->battleCamp; }
    bool transformed() const { return mF->transformed; }
    bool dead() const { return mF->dead; }
    bool onSafeCell() const { return mF->onSafeCell; }
    bool canGather() const { return mF->canGather; }

private:
    const ObjectFacts* mF;
};

// The hostility rule over any source of an object's facts that answers as `ObjectFactsView`
// does: `isEnemy` asks it of `ObjectFacts`; the walk over a battle's actors asks it of the
// records themselves, each fact read only where the rule comes to it. A source whose
// `kHasOwners` is false stands for an object without owners (no owner, chain not cut), and
// needs no `owner` or `chainCut`.
template <class Facts>
bool isEnemyOf(const SceneFacts& scene, const PlayerFacts& player, const Facts& o) {
    using LivethingConst::MonsterType;
    if (o.isUIModel() || !takesPart(o.type()) || o.isOwn() || !o.fightAble()) {
        return false;
    }
    const bool sameSide = o.battleCamp() == player.battleCamp;
    if (o.type() == LivethingConst::SummoBoss) {
        if constexpr (Facts::kHasOwners) {
            if (o.chainCut()) {
                return false;
            }
            if (const std::optional<Facts> owner = o.owner()) {
                return owner->isOwn() ? false : isEnemyOf(scene, player, *owner);
            }
        }
        return true;
    }
    if (o.type() == LivethingConst::Monster) {
        if (o.monsterType() == MonsterType::Collect) {
            if (o.dead()) {
                return false;
            }
            if (scene.campWar) {
                return !player.transformed && sameSide;
            }
            return o.canGather();
        }
        if (o.ownerId() == player.id && o.ownerType() == player.type) {
            return false;
        }
        if constexpr (Facts::kHasOwners) {
            if (o.ownerId() != 0) {
                const std::optional<Facts> owner = o.owner();
                if ((owner || o.chainCut()) && ((o.belongId() != 0 && o.belongsToPlayer()) || o.robotPet())) {
                    return o.chainCut() ? false : isEnemyOf(scene, player, *owner);
                }
            }
        }
        if (sameSide && o.robot()) {
            return false;
        }
        if (o.battleCamp() == 0 && o.camp() == player.camp) {
            return false;
        }
        if (scene.campWar) {
            return !sameSide;
        }
        return true;
    }
    // Players and pets.
    if (!scene.hasSceneRecord || scene.safeScene || player.onSafeCell) {
        return false;
    }
    if (o.type() == LivethingConst::Pet) {
        if constexpr (Facts::kHasOwners) {
            if (o.chainCut()) {
                return false;
            }
            const std::optional<Facts> owner = o.owner();
            if (!owner) {
                return false;
            }
            return owner->isOwn() ? false : isEnemyOf(scene, player, *owner);
        }
        return false;
    }
    if (sideScene(scene)) {
        return !sameSide;
    }
    if (scene.campWar) {
        if (sameSide) {
            return false;
        }
        return player.transformed == o.transformed();
    }
    if (o.camp() == player.camp || o.onSafeCell() || player.pkMode == PkModeConst::PK_MODE_PEACE) {
        return false;
    }
    return true;
}
// Whether `isEnemy` may read an object's `onSafeCell` (its own or an owner's) in this scene for
// this player; `isFriend` never does. Where it cannot, the walk-grid lookup behind it is skipped.
bool readsObjectSafeCell(const SceneFacts& scene, const PlayerFacts& player);
bool isFriend(const SceneFacts& scene, const PlayerFacts& player, const ObjectFacts* object);

// One use of a skill on an actor (or on none), with the rules' facts of both.
struct AttackFacts {
    int64_t skillId = 0;
    bool cancelTarget = false;
    bool checkCooldown = true;
    bool notice = false;
    bool cooling = false;
    bool normalSkill = false;
    bool hasActor = false;
    bool actorFlying = false;
    bool actorDead = false;
    bool actorCanHit = true;
    bool actorFightAble = true;
    bool actorIsMonster = false;
    bool actorIsPlayer = false;
    bool actorIsPlayerSelf = false;
    LivethingConst::MonsterType monsterType = LivethingConst::MonsterType::Normal;
    int64_t specialSkill = 0;
    bool hasSkillRecord = false;
    SkillConst::NeedTargetType needType = SkillConst::NeedTargetType::None;
    SkillConst::TargetType targetType = SkillConst::TargetType::None;
    bool enemySkill = false;
    bool friendSkill = false;
    bool resultAll = false;
    bool enemy = false;
    bool isFriend = false;
};
struct AttackAnswer {
    bool allowed = false;
    // The language text of the toast to show first, if any.
    std::optional<int64_t> toast;
};
// The language texts of the two toasts.
inline constexpr int64_t kFlyingText = 247;
inline constexpr int64_t kCoolingText = 248;
AttackAnswer checkAttack(const AttackFacts& f);

// Whether the target must be dropped: a player or pet in the faction war, or a monster in the
// spiral growth dungeon, behind a physics body.
bool needToCancel(const SceneFacts& scene, std::optional<LivethingConst::LivethingType> targetType, bool bodyOnLine);

// Whether a press repeats the last one too quickly.
struct RepeatFacts {
    bool hasRecord = false;
    SkillConst::SkillPos hudPosition = SkillConst::SkillPos::Normal;
    bool sing = false;
    int64_t elapsedMs = 0;
};
bool isRepeatClick(const RepeatFacts& f);

// A skill of the fight list, as the choice of a skill for a target sees it.
struct SkillCandidate {
    int64_t id = 0;
    bool learnt = true;
    SkillConst::SkillPos hudPosition = SkillConst::SkillPos::Normal;
    // `checkIsTargetCanAttack` with cooldown checking.
    bool canAttack = false;
    bool friendSkill = false;
    bool cooling = false;
};
std::optional<int64_t> pickSkillByTarget(int64_t specialSkill, bool transformed,
                                         const std::vector<SkillCandidate>& candidates);

// The body growth of a caster: its radius less its radius at scale 1; a scale of 0 or less
// counts as 1.
double bodyGrowth(double bodyRadius, double modelScale);
double calcRadius(double radius, SkillConst::ArmorChangeCalcType kind, SkillConst::CalcCenterType centre, double growth,
                  double scale);
double calcDistance(double distance, SkillConst::ArmorChangeCalcType kind, SkillConst::CalcCenterType centre,
                    double growth, double scale);

// The shape queries of an area type.
struct AreaPlan {
    enum class Main { None, Cylinder, Box, Fan };
    Main main = Main::None;
    double width = 0;
    double angle = 0;
    // The turn of the direction toward the fan's far point: 0, -90 (left) or +90 (right).
    double turn = 0;
    // A second box toward the far point behind.
    bool backBox = false;
};
AreaPlan areaPlan(SkillConst::AreaType type);
// Whether the caster's own cell is queried as well.
bool needsOwnCellBox(SkillConst::CalcCenterType centre, SkillConst::AreaType type);

// The level unit vector of `v`, else of `fallback`, else +z: never a zero vector.
engine::Vector3 levelUnitOr(const engine::Vector3& v, const engine::Vector3& fallback);
// The unit vector of `v` in three dimensions, else `fallback` made unit, else +z.
engine::Vector3 unitOr(const engine::Vector3& v, const engine::Vector3& fallback);

// The check range of a skill: its settlement radius without a scout list, else the list's
// second value for the inner range and its first for the outer.
double checkRange(const std::vector<double>& scout, double radius, bool inner);

// Where a caster that goes to its target stops or aims: at the target's edge on the caster's
// side (flag set), or at the target (flag clear); a target overlapping the caster gives the
// caster's own position (flag set) or one cell toward the target (flag clear).
engine::Vector3 approachPoint(const engine::Vector3& caster, const engine::Vector3& target, double volume,
                              bool movePoint, double gridLength, const engine::Vector3& facing);
// The target's point pushed out to exactly one cell from the caster when nearer than that.
engine::Vector3 pushOut(const engine::Vector3& caster, const engine::Vector3& target, double gridLength,
                        const engine::Vector3& facing);

// The fling of a monster.
struct HitFlyRow {
    double dis = 0;
    double height = 0;
};
struct HitFlyResult {
    engine::Vector3 point;
    double distance = 0;
    double height = 0;
};
// `q` is the drawn percentage over the table distance, `turn` the drawn angle (degrees).
HitFlyResult hitFly(const engine::Vector3& target, std::optional<engine::Vector3> attacker,
                    const engine::Vector3& targetFacing, double ratio, const HitFlyRow& row, int percent, int turn);

// Whether floating text shows for a target struck by an attacker of that kind.
struct FlyTextFacts {
    LivethingConst::LivethingType targetType = LivethingConst::Player;
    bool targetRobot = false;
    bool targetIsLocalPlayer = false;
    // A pet's or summoned boss's owner is the local player (false without owner record).
    bool ownerIsLocalPlayer = false;
};
bool canFlyText(LivethingConst::LivethingType attackerType, const FlyTextFacts& f);

} // namespace FightRules
