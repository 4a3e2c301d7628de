#pragma once
#include <array>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class Node;

// A light on a scene node: switched on or off, directional or not, casting shadows or not;
// per-vertex lighting and the shadow cascade (four split distances) kept as state, with its
// colour, brightness, range and the strength and shape of its shadows.
class Light : public Component {
public:
    static constexpr const char* kComponentName = "Light";
    bool enabled = true;
    bool directional = false;
    bool castShadows = false;
    bool perVertex = false;
    std::array<double, 4> shadowCascade{};
    // Red, green, blue.
    std::array<double, 3> color{1.0, 1.0, 1.0};
    double brightness = 1.0;
    double range = 0;
    // 0 to 1.
    double shadowIntensity = 0;
    double shadowMaxExtrusion = 0;
    std::array<double, 3> shadowBias{};
    // The node the shadow cascade follows, when set.
    std::weak_ptr<Node> autoShadowCascadeNode;
};

} // namespace engine
