/*
 * Holds the tab and filter lists of the bag window, the filter labels and the link from a tab to
 * the function that unlocks it. The lists are static and built on first use, so callers share one
 * copy by reference.
 */
#include "game/bag/BagConst.h"

#include "core/utils/LanguageUtil.h"
#include "game/moduleOpen/ModuleOpenConst.h"

namespace BagConst {

const std::vector<TabEntry>& getRightTabShowList() {
    static const std::vector<TabEntry> list{RightTabType::Main, RightTabType::Warehouse, RightTabType::Figure};
    return list;
}

std::string getTabStrByType(int filter) {
    switch (filter) {
    case ViewTabType::All: return LanguageUtil::getLanguage(202196);
    case ViewTabType::Props: return LanguageUtil::getLanguage(202197);
    case ViewTabType::Equip: return LanguageUtil::getLanguage(202198);
    case ViewTabType::PetEquip: return LanguageUtil::getLanguage(202199);
    case ViewTabType::Task: return LanguageUtil::getLanguage(202200);
    default: return "";
    }
}

const std::vector<int>& getBagTabList() {
    // This is display order, not numeric order: equipment (3) comes before ordinary items (2).
    // Callers must not take a position in the list for a filter value.
    static const std::vector<int> list{ViewTabType::All, ViewTabType::Equip, ViewTabType::Props, ViewTabType::PetEquip,
                                       ViewTabType::Task};
    return list;
}

const std::vector<int>& getWareHouseTabList() {
    static const std::vector<int> list{ViewTabType::All, ViewTabType::Equip, ViewTabType::Props};
    return list;
}

std::optional<int64_t> getModuleOpenIdByType(int64_t windowTab) {
    if (windowTab == RightTabType::Main.type) {
        return ModuleOpenConst::FunctionId::Bag;
    }
    if (windowTab == RightTabType::Figure.type) {
        return ModuleOpenConst::FunctionId::RoleInfoFigure;
    }
    // The warehouse tab ends here as well as unknown values, so an empty result does not prove
    // that the tab exists.
    return std::nullopt;
}

} // namespace BagConst
