#pragma once
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// A box on a scene node that touches hit, with named integer parameters the touched notice
// carries. State only.
class TouchShape : public Component {
public:
    static constexpr const char* kComponentName = "TouchShape";
    double width = 0;
    double height = 0;
    double depth = 0;
    std::map<std::string, int, std::less<>> params;
};

} // namespace engine
