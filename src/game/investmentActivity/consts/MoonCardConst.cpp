/*
 * Supplies the month card window's tab list and the display name of each card kind from the
 * language table.
 */
#include "game/investmentActivity/consts/MoonCardConst.h"

#include "core/utils/LanguageUtil.h"

namespace MoonCardConst {

const std::vector<TabEntry>& getTabShowList() {
    // Built once, with the month card tab before the blessing tab.
    static const std::vector<TabEntry> kTabs = tabEntriesOf(std::vector<TabDescriptor>{TabType::MoonCard, TabType::Blessing});
    return kTabs;
}

std::string getCardNameByType(int cardType) {
    constexpr int64_t kWhileName = 37002;
    constexpr int64_t kBlackName = 37003;
    if (cardType == static_cast<int>(CardType::Black)) {
        return LanguageUtil::getLanguage(kBlackName);
    }
    if (cardType == static_cast<int>(CardType::While)) {
        return LanguageUtil::getLanguage(kWhileName);
    }
    // A type such as 3 gets an empty name, not an error.
    return {};
}

} // namespace MoonCardConst
