#pragma once

// Scene constants.
namespace SceneConst {

// How the scene objects are shown.
enum class ThingVisibleMode { Normal = 1, NpcDialog = 2 };

} // namespace SceneConst
