#pragma once
#include <string_view>

#include "core/framework/Model.h"

// What kind of scene the player is in, read from the scene service's current scene.
class SceneTypeManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SceneTypeManager";
    explicit SceneTypeManager(AppContext& ctx) : Model(ctx) {}

    // In one of the faction home scenes.
    bool isInCampHome() const;
    // In the own faction's base scene.
    bool isInSelfCampScene() const;
};
