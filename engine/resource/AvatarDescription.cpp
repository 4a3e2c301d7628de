/*
 * Reads avatar JSON into a plain description, section by section. Only a document that is not an
 * object fails the parse; a bad section or entry is left at its default or skipped, and the rest
 * is still read.
 */
#include "engine/resource/AvatarDescription.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
std::optional<Vector3> vec(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array() || it->size() != 3) {
        return std::nullopt;
    }
    for (const auto& v : *it) {
        if (!v.is_number()) {
            return std::nullopt;
        }
    }
    return Vector3{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>()};
}
} // namespace

std::optional<AvatarDescription> AvatarDescription::parse(std::string_view text) {
    // With exceptions off, malformed text becomes a discarded value, which is not an object.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        return std::nullopt;
    }
    AvatarDescription d;
    if (auto b = doc.find("bounds"); b != doc.end() && b->is_object()) {
        auto lo = vec(*b, "min");
        auto hi = vec(*b, "max");
        // One bad corner discards the box, and bounds keeps its default.
        if (lo && hi) {
            d.bounds = Box3::of(*lo, *hi);
        }
    }
    if (auto n = doc.find("attachNodes"); n != doc.end() && n->is_array()) {
        for (const auto& e : *n) {
            // The name is what getAttachNode() searches by, so an entry without one is dropped.
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                continue;
            }
            AttachNode a{e["name"].get<std::string>(), vec(e, "position").value_or(Vector3{}),
                         vec(e, "rotation").value_or(Vector3{}), vec(e, "scale").value_or(Vector3{1, 1, 1})};
            d.attachNodes.push_back(std::move(a));
        }
    }
    if (auto a = doc.find("animations"); a != doc.end() && a->is_object()) {
        for (const auto& [name, v] : a->items()) {
            // The name is kept even when its duration is unusable: -2 or "1" is stored as 0.
            d.animations[name] = v.is_number() && v.get<double>() > 0 ? v.get<double>() : 0;
        }
    }
    if (auto m = doc.find("materials"); m != doc.end() && m->is_array()) {
        for (const auto& v : *m) {
            if (v.is_string()) {
                d.materials.push_back(v.get<std::string>());
            }
        }
    }
    return d;
}

} // namespace engine
