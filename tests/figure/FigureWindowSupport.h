#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/common/ThingTipIcon.h"
#include "support/client/ClientFixture.h"

namespace figurewindows {

// The text of the widget's badge: "" for a plain dot, none without a badge.
inline std::optional<std::string> badgeText(const engine::Widget& w) {
    auto area = w.getChildByName(ThingTipIcon::kAreaName);
    if (!area) {
        return std::nullopt;
    }
    auto label = area->seek<engine::Label>(ThingTipIcon::kLabelName);
    return label && label->isVisible() ? label->getText() : std::string();
}

inline std::string text(const engine::Widget& w, const std::string& name) {
    auto label = w.seek<engine::Label>(name);
    return label ? label->getText() : std::string("<no " + name + ">");
}

// Whether the sound of that audio id was played.
inline bool played(ClientFixture& t, const std::string& id) {
    for (const std::string& path : t.soundsPlayed()) {
        if (path == "sound/ui/" + id + ".ogg") {
            return true;
        }
    }
    return false;
}

// The options with one file's text changed (`from` must be in it).
inline void patchFile(FixtureOptions& o, const std::string& file, const std::string& from, const std::string& to) {
    for (auto& [name, body] : o.files) {
        if (name == file) {
            const size_t at = body.find(from);
            if (at != std::string::npos) {
                body.replace(at, from.size(), to);
                return;
            }
        }
    }
    ADD_FAILURE() << file << " has no " << from;
}

} // namespace figurewindows
