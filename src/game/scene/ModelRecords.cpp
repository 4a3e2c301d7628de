/*
 * Builds two lookups from config rows on first demand and answers later calls from memory, so rows
 * are not read again once indexed.
 */
#include "game/scene/ModelRecords.h"

#include "core/global/ConfigManager.h"

std::optional<int64_t> ModelRecords::getEquipModelId(int64_t career, int64_t type, int64_t subtype) {
    // The flag, rather than an empty map, marks the table as read, so a table without rows is not
    // walked again.
    if (!mEquipRead) {
        mEquipRead = true;
        ConfigManager::forEachRow("equip_model", [this](const ConfigManager::RowKey&, const cfg::View& row) {
            mEquipModels.emplace(std::array{row.getInt("career"), row.getInt("type"), row.getInt("subtype")},
                                 row.getInt("model"));
        });
    }
    auto it = mEquipModels.find({career, type, subtype});
    return it == mEquipModels.end() ? std::nullopt : std::optional<int64_t>(it->second);
}

std::string_view ModelRecords::resolveMountAction(const ModelVo& horse, std::string_view action) {
    // The entry is made even for a mount without a reuse list, so each row is parsed once.
    auto [it, added] = mReuse.try_emplace(horse.row().table());
    if (added) {
        cfg::View list = horse.row().getTable("reuse_actions");
        for (size_t i = 1; list && i <= list.size(); ++i) {
            std::string_view entry = list.getString(int64_t(i));
            const size_t eq = entry.find('=');
            if (eq != std::string_view::npos) {
                // The first entry for an action holds.
                it->second.emplace(entry.substr(0, eq), entry.substr(eq + 1));
            }
        }
    }
    // Without a match the caller's own view comes back, valid only as long as its text.
    auto found = it->second.find(action);
    return found == it->second.end() ? action : found->second;
}
