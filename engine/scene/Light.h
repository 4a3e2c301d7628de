#pragma once
#include <array>

#include "engine/scene/Component.h"

namespace engine {

// A light on a scene node: switched on or off, directional or not, casting shadows or not;
// per-vertex lighting and the shadow cascade (four split distances) kept as state.
class Light : public Component {
public:
    static constexpr const char* kComponentName = "Light";
    bool enabled = true;
    bool directional = false;
    bool castShadows = false;
    bool perVertex = false;
    std::array<double, 4> shadowCascade{};
};

} // namespace engine
