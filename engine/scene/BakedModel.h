#pragma once
#include "engine/math/Box3.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A baked (static) model of a scene resource: its local bounding box and its hide switch.
// State only.
class BakedModel : public Component {
public:
    static constexpr const char* kComponentName = "BakedModel";
    Box3 localBounds;

    bool isVisible() const { return mVisible; }
    void setVisible(bool on) { mVisible = on; }
    // Half the local bounding box's extent on each axis; (0, 0, 0) for an empty box.
    Vector3 getLocalHalfSize() const { return localBounds.size() / 2; }

private:
    bool mVisible = true;
};

} // namespace engine
