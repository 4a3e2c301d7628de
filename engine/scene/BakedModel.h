#pragma once
#include "engine/math/Box3.h"
#include "engine/scene/Component.h"

namespace engine {

// A baked (static) model of a scene resource: its local bounding box. State only.
class BakedModel : public Component {
public:
    static constexpr const char* kComponentName = "BakedModel";
    Box3 localBounds;
};

} // namespace engine
