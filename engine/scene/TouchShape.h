#pragma once
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Box3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

// A box on a scene node that touches hit, with named integer parameters the touched notice
// carries. The box lies in the node's own space (the scale and turns of the node and its
// parents apply) and stands on the node's origin, as a model's box stands on its foot: x in
// [-width/2, width/2], y in [0, height], z in [-depth/2, depth/2]. A depth of 0 takes the
// width (an upright box on a square base), since most owners give only width and height; a
// width or height of 0 leaves nothing to hit. State only.
class TouchShape : public Component {
public:
    static constexpr const char* kComponentName = "TouchShape";
    double width = 0;
    double height = 0;
    double depth = 0;
    std::map<std::string, int, std::less<>> params;

    double effectiveDepth() const { return depth > 0 ? depth : width; }

    // The node's touch shape, made when it has none.
    static std::shared_ptr<TouchShape> of(Node& node) {
        auto shape = node.getComponent<TouchShape>(kComponentName);
        return shape ? shape : node.createComponent<TouchShape>(kComponentName);
    }

    // Sizes the box to hold a model's local box standing on the node: up to its top, and as
    // far to each side of the origin as it reaches. A box with no height or width above the
    // origin (an empty one too) gives the fallback size instead, with a square base.
    void fitAround(const Box3& local, double fallbackWidth, double fallbackHeight) {
        const double w = 2 * std::max(std::abs(local.min.x), std::abs(local.max.x));
        const double d = 2 * std::max(std::abs(local.min.z), std::abs(local.max.z));
        if (local.empty || local.max.y <= 0 || w <= 0) {
            width = fallbackWidth;
            height = fallbackHeight;
            depth = 0;
            return;
        }
        width = w;
        height = local.max.y;
        depth = d > 0 ? d : w;
    }
};

} // namespace engine
