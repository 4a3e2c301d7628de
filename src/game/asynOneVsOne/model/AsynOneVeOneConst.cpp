/*
 * Builds the rank window's tab list from constant descriptors, resolving each label through the
 * language table at call time.
 */
#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"

#include <string>

#include "core/utils/LanguageUtil.h"

namespace AsynOneVeOneConst {

TabEntry AwardTabDescriptor::entry() const {
    TabEntry e;
    e.type = type;
    e.viewName = std::string(viewName);
    e.tabLabel = LanguageUtil::getLanguage(tabLabel);
    return e;
}

std::vector<TabEntry> getAwardRankTabShowList() {
    using namespace AwardTabType;
    std::vector<TabEntry> list;
    // The order shown, not numeric order: the types run 1, 2, 3, 4, 6, 5.
    for (const AwardTabDescriptor* d : {&First, &Day, &Week, &LocalRank, &LocalLastRank, &CampRank}) {
        list.push_back(d->entry());
    }
    return list;
}

} // namespace AsynOneVeOneConst
