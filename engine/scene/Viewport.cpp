/*
 * Stores shader parameters as numbers parsed from text and looks them up by name.
 */
#include "engine/scene/Viewport.h"

#include <charconv>
#include <cmath>

namespace engine {

bool RenderPath::setShaderParameter(std::string_view name, std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one finite number: "0.925x" stops before its end, and "inf" parses
    // but is not finite.
    if (text.empty() || ec != std::errc() || at != end || !std::isfinite(value)) {
        return false;
    }
    shaderParameters.insert_or_assign(std::string(name), value);
    return true;
}

std::optional<double> RenderPath::getShaderParameter(std::string_view name) const {
    auto it = shaderParameters.find(name);
    return it == shaderParameters.end() ? std::nullopt : std::optional<double>(it->second);
}

} // namespace engine
