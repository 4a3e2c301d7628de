/*
 * Fills the window's tab list from CampLandConst in the constructor, copying names and labels into
 * strings the window owns, and sets the title once the base window is set up.
 */
#include "game/campLand/view/information/CampLandInformationView.h"

#include <string>

#include "game/campLand/CampLandConst.h"

CampLandInformationView::CampLandInformationView(const ViewInit& init) : BaseViewT101(init) {
    // Asked by the base's set-up, before this window's own.
    for (const auto& tab : CampLandConst::getLandInforMationShowTableList()) {
        TabEntry e;
        e.type = tab.type;
        e.viewName = std::string(tab.viewName);
        e.tabLabel = std::string(tab.tabLabel);
        mTabs.push_back(std::move(e));
    }
}

void CampLandInformationView::configUI() {
    BaseViewT101::configUI();
    setTitle("campLandInformation");
}
