#pragma once
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// A marked region of a scene resource: its type and named parameters ("EffectName", ...).
class Sector : public Component {
public:
    static constexpr const char* kComponentName = "Sector";
    int type = 0;
    std::map<std::string, std::string, std::less<>> params;
};

} // namespace engine
