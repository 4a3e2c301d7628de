/*
 * Opens the page of one function type, given as an argument or remembered from the last opening.
 * The type goes into the hall model first, then the base opens, and last the matching tab is
 * selected and the tab buttons refreshed.
 */
#include "game/campHall/view/CampHallTabView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/base/view/TabEntries.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampHallManager.h"

const std::vector<TabEntry>& CampHallTabView::getTabBtnList() {
    // Built on the first call and shared by all instances afterwards.
    static const std::vector<TabEntry> kTabs = tabEntriesOf(CampHallConst::getTabShowList());
    return kTabs;
}

void CampHallTabView::configUI() {
    BaseFullScreenViewT::configUI();
    mViewTitleArea->setVisible(false);
    setBgIsShow(true);
    setBg(kBackground);
}

void CampHallTabView::active(const ViewArgs& args) {
    CampHallManager& hall = AppContext::current().modules().get<CampHallManager>();
    const int64_t* given = args.find<int64_t>(0);
    // The type is settled before the base opens, so that its tab refresh already sees it.
    if (given != nullptr) {
        hall.setSelectTagType(*given);
    }
    mFuncType = given != nullptr ? std::optional<int64_t>(*given) : hall.getSelectTagType();
    BaseFullScreenViewT::active(ViewArgs{});
    bool known = false;
    for (const TabEntry& e : getTabBtnList()) {
        known = known || (mFuncType && e.type == *mFuncType);
    }
    // A type missing from the tab list, or no type at all, selects no tab.
    setTab(known ? mFuncType : std::nullopt);
    updateTabBtnShowState();
    mViewTitleArea->setVisible(false);
}
