#pragma once
#include <array>
#include <cstdint>

// The scene constants, as far as they are used so far.
namespace SceneConst {

// How the scene objects are shown.
enum class ThingVisibleMode { Normal = 1, NpcDialog = 2 };

// Kinds of scene. The boss features give them their meaning; the values only need to differ.
enum class SceneType : int {
    BossSelf = 1,
    WorldBoss = 2,
    HeartBoss = 3,
    DevilSquare_Boss = 4,
    TreasureBoss = 5,
};

// The faction home scenes: each faction's own base (2111, 2112 and 2114 for factions 1, 2
// and 3; 2113 is the scene all factions share and is not a home).
inline constexpr std::array<int64_t, 3> CampHomeSceneTidList{2111, 2112, 2114};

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
