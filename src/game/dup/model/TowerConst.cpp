/*
 * Translates between the hub's tabs and the function ids that unlock them, with one table for the
 * hub tabs and one switch for the growth sub-tabs.
 */
#include "game/dup/model/TowerConst.h"

#include "game/moduleOpen/ModuleOpenConst.h"

namespace TowerConst {

namespace FunctionId = ModuleOpenConst::FunctionId;

const std::array<std::pair<int64_t, int64_t>, 3>& tabOpenSignToFunId() {
    static constexpr std::array<std::pair<int64_t, int64_t>, 3> kMap = {{
        {FunctionId::Tower, TabType::Towers.type},
        {FunctionId::GrowDup, TabType::GrowDup.type},
        {FunctionId::Colosseum, TabType::Colosseum.type},
    }};
    return kMap;
}

// Searches the table backwards, from type to function id: type 2 matches the second pair and gives
// FunctionId::GrowDup, while type 4 matches none and gives nullopt.
std::optional<int64_t> tabOpenSignToType(int64_t tabType) {
    for (const auto& [funId, type] : tabOpenSignToFunId()) {
        if (type == tabType) {
            return funId;
        }
    }
    return std::nullopt;
}

std::vector<TabDescriptor> getTabShowList() { return {TabType::Towers, TabType::GrowDup, TabType::Colosseum}; }

std::optional<int64_t> getGrowDupTabFunID(int64_t subTabType) {
    switch (subTabType) {
    case GrowDupTabType::GrowDupSoul: return FunctionId::GrowDupSoul;
    case GrowDupTabType::GrowDupTitan: return FunctionId::GrowDupTitan;
    case GrowDupTabType::GrowDupWhirl: return FunctionId::GrowDupWhirl;
    case GrowDupTabType::GrowDupCastle: return FunctionId::GrowDupCastle;
    default: return std::nullopt;
    }
}

} // namespace TowerConst
