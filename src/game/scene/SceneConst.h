#pragma once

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

} // namespace SceneConst
