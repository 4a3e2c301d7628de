/*
 * Reads effect JSON into nested plain records: elements, their particle, its techniques, and their
 * affectors and renderer. Small typed lookups treat a wrong type like a missing key, so parse()
 * fails only when the document itself is not an object.
 */
#include "engine/resource/EffectDescription.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

std::optional<Vector3> vector3Of(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array() || it->size() != 3) {
        return std::nullopt;
    }
    for (const json& v : *it) {
        if (!v.is_number()) {
            return std::nullopt;
        }
    }
    return Vector3{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>()};
}

// A missing key, a wrong type and an empty string all come back as an empty string.
std::string textOf(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The pointer refers into the parsed document and is valid only while that document lives.
const json* listOf(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_array() ? &*it : nullptr;
}

EffectDescription::Technique techniqueOf(const json& t) {
    EffectDescription::Technique technique;
    technique.name = textOf(t, "name");
    if (const json* affectors = listOf(t, "affectors")) {
        for (const json& a : *affectors) {
            if (a.is_object()) {
                // An affector without a valid position sits at the origin, and one without a name
                // is kept.
                technique.affectors.push_back({textOf(a, "name"), vector3Of(a, "position").value_or(Vector3{})});
            }
        }
    }
    auto r = t.find("renderer");
    if (r != t.end() && r->is_object()) {
        EffectDescription::Renderer renderer;
        auto uv = r->find("uvRepeat");
        // Both values must be numbers, or the pair stays at 1, 1; [2] changes nothing.
        if (uv != r->end() && uv->is_array() && uv->size() == 2 && (*uv)[0].is_number() && (*uv)[1].is_number()) {
            renderer.uvRepeat = {(*uv)[0].get<double>(), (*uv)[1].get<double>()};
        }
        // Set even when uvRepeat was unusable, so a present renderer differs from an absent one.
        technique.renderer = renderer;
    }
    return technique;
}

} // namespace

std::optional<EffectDescription> EffectDescription::parse(std::string_view text) {
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        return std::nullopt;
    }
    EffectDescription d;
    auto duration = doc.find("duration");
    // Zero, negative and non-numeric durations leave the default of 0.
    if (duration != doc.end() && duration->is_number() && duration->get<double>() > 0) {
        d.duration = duration->get<double>();
    }
    if (const json* elements = listOf(doc, "elements")) {
        for (const json& e : *elements) {
            if (!e.is_object() || textOf(e, "name").empty()) {
                continue;
            }
            // The position stays optional here, so a missing one can be told from an explicit [0,
            // 0, 0].
            Element element{textOf(e, "name"), vector3Of(e, "position"), std::nullopt};
            auto p = e.find("particle");
            if (p != e.end() && p->is_object()) {
                Particle particle;
                if (const json* techniques = listOf(*p, "techniques")) {
                    for (const json& t : *techniques) {
                        if (t.is_object()) {
                            particle.techniques.push_back(techniqueOf(t));
                        }
                    }
                }
                // An empty particle object still counts as a particle, with no techniques.
                element.particle = std::move(particle);
            }
            d.elements.push_back(std::move(element));
        }
    }
    return d;
}

} // namespace engine
