#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/global/ConfigManager.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

// Reading the forge's tables.
namespace EquipRows {

// Calls f(key, row) for every row under a number; a table keyed 1 to n is a list.
template <class F>
void eachRow(std::string_view name, F&& f) {
    ConfigManager::forEachRow(name, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (std::optional<int64_t> id = key.asNumber()) {
            f(*id, row);
        }
    });
}

// The list field of a row as key-value entries, in row order.
inline std::vector<KeyValueVo> keyValues(const cfg::View& row, std::string_view field, std::string_view key,
                                         std::string_view value) {
    std::vector<KeyValueVo> out;
    if (cfg::View list = row.getTable(field)) {
        out.reserve(list.size());
        for (size_t i = 1; i <= list.size(); ++i) {
            cfg::View entry = list.getTable(int64_t(i));
            out.emplace_back(entry.getInt(key), entry.getInt(value));
        }
    }
    return out;
}

// The `add` list of a row as add-equipment requirements.
inline std::vector<SynthesisEquipAddVo> addList(const cfg::View& row, std::string_view field = "add") {
    std::vector<SynthesisEquipAddVo> out;
    if (cfg::View list = row.getTable(field)) {
        out.resize(list.size());
        for (size_t i = 1; i <= list.size(); ++i) {
            out[i - 1].parseConfigData(list.getTable(int64_t(i)));
        }
    }
    return out;
}

// A list field of whole numbers.
inline std::vector<int64_t> ints(const cfg::View& row, std::string_view field) {
    std::vector<int64_t> out;
    if (cfg::View list = row.getTable(field)) {
        out.reserve(list.size());
        for (size_t i = 1; i <= list.size(); ++i) {
            out.push_back(list.getInt(int64_t(i)));
        }
    }
    return out;
}

} // namespace EquipRows
