/*
 * Builds the investment window's tab list and maps each tab number to the function id that gates
 * it.
 */
#include "game/investmentActivity/consts/InvestmentActivityConst.h"

#include <string>

#include "game/moduleOpen/ModuleOpenConst.h"

namespace InvestmentActivityConst {

const std::vector<TabEntry>& getTabShowList() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // order of this list is the order of the tabs.
    static const std::vector<TabEntry> kTabs = [] {
        std::vector<TabEntry> tabs;
        for (const InvestmentTab& d : {TabType::MoonCard, TabType::LayBossInvestMent, TabType::TowerInvestMent}) {
            TabEntry e;
            e.type = d.type;
            e.viewName = std::string(d.viewName);
            e.tabLabel = std::string(d.tabLabel);
            tabs.push_back(std::move(e));
        }
        return tabs;
    }();
    return kTabs;
}

// Tab 2 gives the LayBossInvestMent id, while 4 matches nothing and gives no id.
std::optional<int64_t> getModuleOpenIdByType(int64_t tabType) {
    namespace F = ModuleOpenConst::FunctionId;
    if (tabType == TabType::MoonCard.type) {
        return F::MoonCardTab;
    }
    if (tabType == TabType::LayBossInvestMent.type) {
        return F::LayBossInvestMent;
    }
    if (tabType == TabType::TowerInvestMent.type) {
        return F::TowerInvestMent;
    }
    return std::nullopt;
}

} // namespace InvestmentActivityConst
