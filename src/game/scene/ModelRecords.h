#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "game/scene/vo/ModelVo.h"

namespace cfg {
class Table;
}

// What the model service builds once per run over its tables: the weapon model of each career,
// weapon type and subtype (`equip_model`), and each mount record's action reuse
// (`reuse_actions`, "asked=played").
class ModelRecords {
public:
    static constexpr std::string_view kModuleName = "ModelRecords";

    // The `model` of the `equip_model` row of that triple; none without one.
    std::optional<int64_t> getEquipModelId(int64_t career, int64_t type, int64_t subtype);
    // The animation a mount plays for an action: the right side of its reuse entry, or the
    // action itself.
    std::string_view resolveMountAction(const ModelVo& horse, std::string_view action);

private:
    bool mEquipRead = false;
    std::map<std::array<int64_t, 3>, int64_t> mEquipModels;
    // By the record's row, which lives as long as the run.
    std::unordered_map<const cfg::Table*, std::unordered_map<std::string_view, std::string_view>> mReuse;
};
