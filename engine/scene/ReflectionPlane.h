#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A floor plane that mirrors the models above it. State only.
class ReflectionPlane : public Component {
public:
    static constexpr const char* kComponentName = "ReflectionPlane";
    double fresnelPower = 1.0;
    Vector3 waterTint{1, 1, 1};
    std::string model;
    std::string noiseTexture;
    bool castShadows = false;
    // The zoom of its reflection texture.
    double textureZoom = 1.0;
    // The projection of its reflection texture: orthographic with that view size, or perspective.
    bool textureOrthographic = false;
    Vector2 textureOrthoSize{};
};

} // namespace engine
