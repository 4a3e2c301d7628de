/*
 * Stores the overlay's named text rows, replacing or copying them out by name.
 */
#include "engine/render/DebugOverlay.h"

namespace engine {

void DebugOverlay::setRow(std::string_view name, std::string text) {
    // The map's transparent comparison takes the view directly; a string is built only for a new
    // row.
    auto it = mRows.find(name);
    if (it == mRows.end()) {
        mRows.emplace(std::string(name), std::move(text));
    } else {
        it->second = std::move(text);
    }
}

std::optional<std::string> DebugOverlay::getRow(std::string_view name) const {
    auto it = mRows.find(name);
    return it == mRows.end() ? std::nullopt : std::optional<std::string>(it->second);
}

} // namespace engine
