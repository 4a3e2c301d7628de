#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "game/scene/SceneConst.h"

// The current scene's record, as far as its readers use it: the scene id, its kind and
// whether it is a safe scene (no fighting); for the map, its name, picture resource, the
// world rectangle it maps (corners as world x and z) and that rectangle's corners in the
// unrotated mini-map picture, with the picture's rotation in degrees.
struct SceneBaseVo {
    int64_t tid = 0;
    SceneConst::SceneType type = SceneConst::SceneType::Normal;
    bool safe = false;
    std::string name{};
    std::string resid{};
    engine::Vector2 startPos{};
    engine::Vector2 endPos{};
    engine::Vector2 miniStartPos{};
    engine::Vector2 miniEndPos{};
    double rotation = 0;

    int64_t getTid() const { return tid; }
    SceneConst::SceneType getType() const { return type; }
    bool getIsSafe() const { return safe; }
    const std::string& getName() const { return name; }
    const std::string& getMapResId() const { return resid; }
    engine::Vector2 getStartPos() const { return startPos; }
    engine::Vector2 getEndPos() const { return endPos; }
    engine::Vector2 getMiniMapStartPos() const { return miniStartPos; }
    engine::Vector2 getMiniMapEndPos() const { return miniEndPos; }
    double getMiniMapRotation() const { return rotation; }
};
