#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/resource/EffectDescription.h"
#include "engine/scene/Component.h"

namespace engine {

// The particle system of an effect element, as its file describes it: techniques with named
// affectors and a renderer. State only; callers move affectors and set the UV repeat.
class ParticleSystem : public Component {
public:
    using Technique = EffectDescription::Technique;
    using Affector = EffectDescription::Affector;
    using Renderer = EffectDescription::Renderer;
    // The component's name on its element node.
    static constexpr const char* kComponentName = "ParticleSystem";

    explicit ParticleSystem(const EffectDescription::Particle& particle) : mTechniques(particle.techniques) {}

    size_t getNumTechniques() const { return mTechniques.size(); }
    // Null past the end.
    Technique* getTechnique(size_t index) { return index < mTechniques.size() ? &mTechniques[index] : nullptr; }
    static Affector* getAffector(Technique& technique, std::string_view name) {
        for (Affector& a : technique.affectors) {
            if (a.name == name) {
                return &a;
            }
        }
        return nullptr;
    }

private:
    std::vector<Technique> mTechniques;
};

} // namespace engine
