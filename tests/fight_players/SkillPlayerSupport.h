#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HitSupport.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/move/MoveEvents.h"
#include "game/scene/vo/LivethingVo.h"
#include "support/client/FightPlayerStage.h"

inline std::string busText(const BusRecorder&, const WalkStartStepRecord& r) {
    std::string path;
    for (const engine::Vector3& p : r.path) {
        path += (path.empty() ? "" : " ") + std::to_string(static_cast<int64_t>(p.x)) + "," +
                std::to_string(static_cast<int64_t>(p.z));
    }
    return "{" + std::to_string(static_cast<int>(r.type)) + " " + std::to_string(r.id) + " [" + path + "] " +
           std::to_string(r.moveType) + "}";
}

// Rows of the stage's effect table for the skill players' own effect ids: effects that play
// once for half a second, and projectiles.
inline std::string onceEffects(std::initializer_list<int64_t> ids) {
    std::string rows;
    for (int64_t id : ids) {
        rows += "[" + std::to_string(id) + "] = { resource = \"stage/fx_once\", dirtype = 1, loop = 0 },\n";
    }
    return rows;
}
// One row of the stage's effect table.
inline std::string effectRow(int64_t id, const char* resource, int dirType, int loop) {
    return "[" + std::to_string(id) + "] = { resource = \"" + resource + "\", dirtype = " + std::to_string(dirType) +
           ", loop = " + std::to_string(loop) + " },\n";
}
inline std::string projectiles(std::initializer_list<int64_t> ids) {
    std::string rows;
    for (int64_t id : ids) {
        rows += "[" + std::to_string(id) + "] = { resource = \"stage/fx_ball\", dirtype = 2, loop = 1 },\n";
    }
    return rows;
}

// The hit stage with the entry points at hand and the trace read by kind and time.
struct SkillStage : HitStage {
    explicit SkillStage(StageOptions options = {}) : HitStage(std::move(options)) {}

    FightPlayerUtil& util() { return module<FightPlayerUtil>(); }
    bool seen(const std::shared_ptr<FightResultVo>& vo, Livething* target = nullptr) {
        return util().playAttack(find(*vo->attackID, *vo->attackType), target, *vo);
    }
    bool hit(const std::shared_ptr<FightResultVo>& vo) {
        return util().playHit(find(*vo->attackID, *vo->attackType), vo) == std::optional<bool>(true);
    }
    // The lines of a kind whose text starts with the prefix, as "ms text" relative to `from`.
    std::vector<std::string> at(std::string_view kind, std::string_view prefix, int64_t from) {
        std::vector<std::string> out;
        for (const TraceLine& l : trace().lines()) {
            if (l.kind == kind && std::string_view(l.text).substr(0, prefix.size()) == prefix) {
                out.push_back(std::to_string(l.ms - from) + " " + l.text);
            }
        }
        return out;
    }
    std::vector<std::string> texts(std::string_view kind) { return trace().texts(kind); }
    // The game time of the last line of the kind that starts with the prefix; none.
    std::optional<int64_t> when(std::string_view kind, std::string_view prefix) {
        std::optional<int64_t> out;
        for (const TraceLine& l : trace().lines()) {
            if (l.kind == kind && std::string_view(l.text).substr(0, prefix.size()) == prefix) {
                out = l.ms;
            }
        }
        return out;
    }
    // The times of the lines, relative to `from`.
    std::vector<int64_t> times(std::string_view kind, std::string_view prefix, int64_t from) {
        std::vector<int64_t> out;
        for (const TraceLine& l : trace().lines()) {
            if (l.kind == kind && std::string_view(l.text).substr(0, prefix.size()) == prefix) {
                out.push_back(l.ms - from);
            }
        }
        return out;
    }
    // Runs frames until `ms` after `from`.
    void until(int64_t from, int64_t ms) {
        while (now() - from < ms) {
            frames(1);
        }
    }
};
