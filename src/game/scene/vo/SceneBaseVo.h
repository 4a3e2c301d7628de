#pragma once
#include <cstdint>

#include "game/scene/SceneConst.h"

// The current scene's record, as far as its readers use it: the scene id, its kind and
// whether it is a safe scene (no fighting).
struct SceneBaseVo {
    int64_t tid = 0;
    SceneConst::SceneType type = SceneConst::SceneType::Normal;
    bool safe = false;

    int64_t getTid() const { return tid; }
    SceneConst::SceneType getType() const { return type; }
    bool getIsSafe() const { return safe; }
};
