#pragma once

namespace engine {

// A named part attached to a scene node (a renderer, an effect, a touch shape, ...). The node
// owns its components.
class Component {
public:
    virtual ~Component() = default;
};

} // namespace engine
