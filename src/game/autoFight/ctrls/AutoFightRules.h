#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/math/Vector2.h"

// The decisions of auto-battle over plain facts; the strategies gather the facts and act.
namespace AutoFightRules {

// The strategy members, one per kind of scene.
enum class Strategy {
    AsynOneVsOne,
    OneVsMany,
    ThreeVsThree,
    Base,
    SingleBoss,
    Boss,
    CampWar,
    TitanDup,
    XuanwoDup,
};
std::string_view strategyName(Strategy s);

// What the scene kind says, as `SceneTypeManager` answers it.
struct SceneFlags {
    bool asynOneVsOne = false;
    bool campMine = false;
    bool oneVsMany = false;
    bool threeWar = false;
    bool treasureBoss = false;
    bool bossSelf = false;
    bool bossGame = false;
    bool devilSquare = false;
    bool demons = false;
    bool campWar = false;
    bool growTitan = false;
    bool growSpiral = false;
};
// The first matching row of the choice wins.
Strategy chooseStrategy(const SceneFlags& f);

// A kept target's HP drop that counts as progress.
inline constexpr int64_t kStallHpDrop = 10;
// Whether a kept monster is given up: more than `checkTime` ms since the mark with less than
// `kStallHpDrop` lost since then.
bool stallFires(int64_t now, int64_t markTime, int64_t markHp, int64_t hp, int64_t checkTime);
// Whether the mark moves on: only real progress renews it, so a stall is still seen.
inline bool stallRenews(int64_t markHp, int64_t hp) { return markHp - hp >= kStallHpDrop; }

// The candidate strictly nearer than `checkDis` and than every earlier one; of equal
// distances the first stays. A negative distance is a candidate that failed its test.
std::optional<size_t> nearest(std::span<const double> distances, double checkDis);

// A teammate as the healing choice sees it.
struct Mate {
    bool present = false;
    double distance = 0;
    bool canAct = false;
    double hpRatio = 0;
};
// The first present teammate nearer than `reach`, that the skill can act on and whose HP ratio
// is lower than the own.
std::optional<size_t> healTarget(std::span<const Mate> mates, double ownHpRatio, double reach);

// The three-versus-three barrier: no search until this many seconds after the round began.
inline constexpr int64_t kThreeVsThreeWait = 15;
inline bool threeVsThreeWaits(int64_t nowSec, int64_t betTimeSec) {
    return kThreeVsThreeWait - (nowSec - betTimeSec) > 0;
}

// Whether the growth-dungeon strategy walks back to its start point from `dis` away.
bool walksBackToStart(double dis, double outRange, double gridLength);
// Whether the spiral-palace player stands as near to the gate as the start point is, or nearer.
inline bool nearTheGate(double disToGate, double startToGate) { return disToGate <= startToGate; }

// A boss of the selected floor as the boss strategy's floor choice sees it.
struct FloorBoss {
    int64_t reliveCd = 0;
    bool open = false;
    bool limitLv = false;
};
// The first boss that lives (relive time exactly 0), is open and not level-limited.
std::optional<size_t> firstLivingBoss(std::span<const FloorBoss> bosses);

// Where the boss strategy walks when nothing is in reach.
enum class BossGoal { Target, Floor, Nothing };
// `target` is the mode's target boss (nothing when none), `targetCd` its relive time.
BossGoal bossGoal(std::optional<int64_t> target, int64_t targetCd, bool worldBoss);

// The personal boss pauses this long after a kept target dies.
inline constexpr int64_t kSingleBossLockMs = 10000;

// The faction war's armour collect point for the war camp in the stage, from where the player
// stands; nothing for a camp without a point.
std::optional<engine::Vector2> collectPoint(int stage, int64_t camp, bool armorRefreshed, engine::Vector2 from);
// The faction war's walk goal: the defenders' first standing gate (4, then 5), the attackers'
// tower; the gates and the tower as far as they exist.
struct WarGoals {
    std::optional<engine::Vector2> gate4, gate5, tower;
    bool gate4Alive = false, gate5Alive = false;
};
std::optional<engine::Vector2> warGoal(int64_t camp, const WarGoals& g);

} // namespace AutoFightRules
