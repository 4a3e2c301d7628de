/*
 * Turns the award tab table of ColosseumConst into the tab list the base window draws. The base
 * setTab gets the star count as the tab type and the floor id as the first view argument, the
 * place where ColosseumAwardShowTab::setParam looks for it.
 */
#include "game/dup/colosseum/view/ColosseumAwardShowView.h"

#include "game/dup/colosseum/ColosseumConst.h"

namespace {

std::vector<TabEntry> awardTabs() {
    std::vector<TabEntry> tabs;
    for (const ColosseumConst::AwardShowTab& tab : ColosseumConst::getAwardShowTabShowList()) {
        TabEntry entry;
        entry.type = tab.type;
        entry.viewName = std::string(tab.viewName);
        entry.tabLabel = tab.label();
        tabs.push_back(std::move(entry));
    }
    return tabs;
}

} // namespace

// The tab list is a member filled before `configUI` first asks for it.
ColosseumAwardShowView::ColosseumAwardShowView(const ViewInit& init) : BaseViewT102(init), mTabs(awardTabs()) {}

void ColosseumAwardShowView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    setTitle("colosseumAwardShow");
}

void ColosseumAwardShowView::setTab(int64_t stars, int64_t dupId) { BaseViewT102::setTab(stars, ViewArgs::of(dupId)); }
