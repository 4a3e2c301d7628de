#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Box3.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a headless avatar file describes (format in engine/resource/README.md): the model's
// local bounding box, its attach nodes, its animations with their durations and its materials.
struct AvatarDescription {
    struct AttachNode {
        std::string name;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale{1, 1, 1};
    };

    Box3 bounds;
    std::vector<AttachNode> attachNodes;
    std::map<std::string, double, std::less<>> animations;
    std::vector<std::string> materials;

    // None when the text is not a JSON object. Fields of the wrong type count as absent.
    static std::optional<AvatarDescription> parse(std::string_view text);
};

} // namespace engine
