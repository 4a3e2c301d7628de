#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a headless effect file describes: how long one play lasts and its named elements
// (format in engine/resource/README.md). Scene effects build one child node per element; the
// UI's effect views read the same description.
struct EffectDescription {
    struct Affector {
        std::string name;
        Vector3 position;
    };
    struct Renderer {
        Vector2 uvRepeat{1, 1};
    };
    struct Technique {
        std::string name;
        std::vector<Affector> affectors;
        std::optional<Renderer> renderer;
    };
    struct Particle {
        std::vector<Technique> techniques;
    };
    struct Element {
        std::string name;
        std::optional<Vector3> position;
        std::optional<Particle> particle;
    };

    double duration = 0;
    std::vector<Element> elements;

    // None when the text is not a JSON object. Fields of the wrong type count as absent.
    static std::optional<EffectDescription> parse(std::string_view text);
};

} // namespace engine
