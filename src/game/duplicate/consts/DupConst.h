#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The dungeon vocabulary.
namespace DupConst {

// The bridge of the equipment dungeon: its animation and plot resource.
inline constexpr int64_t BuildAnimationId = 11;
inline constexpr std::string_view BuildPlotName = "fb_wqshengji/bridge";
// The blocking door.
inline constexpr int64_t ObstructId = 364;
// The opening plot of a growth dungeon's first layer, and the plot whose arrival opens the
// pass explanation of that layer.
inline constexpr int64_t GrowDupPlotId = 211410;
inline constexpr int64_t GrowDupPassExplainPlotId = 211411;
// The dungeon plots shown when the egg is attacked and when it is about to break.
inline constexpr int64_t GrowDupEggHpChangePlotId = 42;
inline constexpr int64_t GrowDupEggdestroyPlotId = 43;
// Gatherables, the trial tower boss's model and the shadow that follows the player.
inline constexpr int64_t MONSTER_TID_FLOWER = 7103;
inline constexpr int64_t MONSTER_TID_STONE_BIG = 7104;
inline constexpr int64_t MONSTER_TID_STONE_SMALL = 7105;
inline constexpr int64_t TOWER_BOSS_MODEL_ID = 6641;
inline constexpr int64_t MONSTER_TID_FOLLOW = 6185;

// Dungeon types; a scene that no dungeon row names counts as `Equip`.
enum class DupType : int {
    Equip = 1,
    Tower = 2,
    GrowDup = 3,
    TaskDup = 4,        // secret realm
    TaskDups = 5,       // task dungeon
    CampTaskDup = 6,    // faction task
    TreasureMapDup = 7, // world treasure
    TimeDreamland = 8,  // illusion
    CampStepDup = 9,    // faction rank step
    CampLandDup = 10,   // territory attack
    CampLandLvDup = 11, // territory level-up
    Colosseum = 12,
};

enum class GrowDupSubType : int {
    Soul = 2,   // soul-refining cave
    Titan = 3,  // titan
    Spiral = 4, // vortex
    Castle = 5, // soul-capturing forbidden land
};

// How an entry was asked for.
enum class EnterType : int { Portal = 1, View = 2, Npc = 3 };

// A team member's answer before a team dungeon starts.
enum class TeamMemberState : int { Unconfirmed = 0, Confirmed = 1, Refuse = 2, Fail = 3, Error = 4 };

enum class AchieveState : int { Ing = 0, Complete = 1, Fail = 2 };

// Damage statistics.
enum class Damage : int { Hurt = 1, BeHurt = 2, Treat = 3, Self = 4 };

// Rating conditions.
enum class Condition : int { Time = 1, Monster = 2, Collect = 3, Dead = 4, ShenHuo = 5 };

// Trace conditions: Pos (x, y, range), Bridge (count, maximum, x, y), and one met by a client
// trigger, reported with CS_DUP_CLIENT_TRIGGER.
enum class TraceType : int { Pos = 1, Bridge = 2, Client_Trigger = 7 };

// The equipment dungeon's bridge.
enum class BuildState : int { NotBegin = 0, Finish = 1 };

// The player's fire buff.
enum class EnterFireBufState : int { Leave = 0, Enter = 1 };

// Fire energy level to colour, RGB without a leading mark; none for another level.
std::optional<std::string_view> getFireColor(int level);
// Fire energy warning threshold in percent to the dungeon plot shown; none for another value.
std::optional<int64_t> getShenHuoWarnPlot(int percent);

// How the player's combat power stands against a recommended one.
enum class RecommendFightState : int {
    Win = 1,   // shown green
    Fight = 2, // shown yellow
    Fail = 3,  // shown red
};

// Plots started by SC_DUP_CLIENT_PLOT.
namespace DupPlotID {
inline constexpr int64_t Castle = 1;
inline constexpr int64_t ColosseumOne = 3005;
} // namespace DupPlotID

// The text and colour that show a team member's confirmation state.
struct TeamDupConfirmTxt {
    std::string text;
    std::string color;
};
// A state outside 0 to 4, or none, is shown as unknown.
TeamDupConfirmTxt getTeamDupConfirmTxtData(std::optional<int> state);

// Win when own x (1 - change) reaches the recommendation, Fail when own x (1 + change) stays
// below it, else Fight. The own combat power is 0 while the role's data is not there.
RecommendFightState getRecommendFightState(double recommendFight, double changeValue);

} // namespace DupConst
