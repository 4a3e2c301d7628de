#pragma once
#include <array>
#include <cstdint>

// The scene constants. The values of the scene kinds are ours: only that they differ matters,
// and the scene's record carries one of them.
namespace SceneConst {

// How the scene objects are shown.
enum class ThingVisibleMode { Normal = 1, NpcDialog = 2 };

// Kinds of scene, as the current scene's record gives them; 0 is an ordinary field scene.
enum class SceneType : int {
    Normal = 0,
    BossSelf = 1,
    WorldBoss = 2,
    HeartBoss = 3,
    DevilSquare_Boss = 4,
    TreasureBoss = 5,
    AsynOneVsOne = 6,
    CampMine = 7,
    OneVsMany = 8,
    ThreeWar = 9,
    CampWar = 10,
    PlaceBoss = 11,
    TreasureMapBoss = 12,
    TreasureMapDup = 13,
    Tower = 14,
    GrowTitanDup = 15,
    GrowSpiralDup = 16,
    TaskDup = 17,
    CampTaskDup = 18,
    CampStepDup = 19,
    CampLandAtkDup = 20,
    CampLandLvUpDup = 21,
    ColosseumDup = 22,
    TimeDreamland = 23,
    OneVsManyWaiting = 24,
    OneVsManyWatchBattle = 25,
    ThreeWarWatchBattle = 26,
    // The battlegrounds: fights by side.
    Battle = 27,
    // A scene dressed as a dungeon that plays as an ordinary one (provisional number).
    FakeDup = 28,
    // A dungeon without a kind of its own (the equipment dungeons).
    Duplicate = 29,
    // The wild lands' minion stage (its final-boss stage is DevilSquare_Boss).
    DevilSquare_Minion = 30,
};

// The largest distance a target is searched within, and the upper bound of tab targeting,
// in world units. Ours: 40 and 12 walk-grid cells.
inline constexpr double MAX_DISTANCE_TARGET = 2000;
inline constexpr double CHANGE_TARGET_DIS = 600;

// The scene kinds whose HUD shows no beating icon: the contests and the faction war.
inline constexpr std::array<SceneType, 6> HideMainBeatingIconSceneType{
    SceneType::AsynOneVsOne, SceneType::OneVsMany,           SceneType::OneVsManyWatchBattle,
    SceneType::ThreeWar,     SceneType::ThreeWarWatchBattle, SceneType::CampWar};

// The faction mine's fight scene (ours).
inline constexpr int64_t CampMineSceneTid = 2120;
// The faction task dungeon's scene (ours).
inline constexpr int64_t CampTaskSceneTid = 2130;

// The faction home scenes: each faction's own base (2111, 2112 and 2114 for factions 1, 2
// and 3; 2113 is the scene all factions share and is not a home).
inline constexpr std::array<int64_t, 3> CampHomeSceneTidList{2111, 2112, 2114};
inline constexpr int64_t CampPublicSceneTid = 2113;

// The ground under an actor. These numbers key the footstep tables.
namespace EarthSurfaceType {
inline constexpr int Grass = 1;
inline constexpr int Sand = 2;
inline constexpr int ShallowWater = 3;
inline constexpr int Snow = 4;
inline constexpr int Brick = 5;
inline constexpr int DeadLeaves = 6;
inline constexpr int Swim = 7;
inline constexpr int Air = 999;
} // namespace EarthSurfaceType

} // namespace SceneConst
