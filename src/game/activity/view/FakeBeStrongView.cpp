#include "game/activity/view/FakeBeStrongView.h"

#include "game/activity/model/ActivityConst.h"

const std::vector<TabEntry>& FakeBeStrongView::getTabBtnList() {
    static const std::vector<TabEntry> tabs = [] {
        std::vector<TabEntry> list;
        for (const TabDescriptor* d : ActivityConst::getFakeTypeList()) {
            TabEntry e;
            e.type = d->type;
            e.viewName = std::string(d->viewName);
            list.push_back(std::move(e));
        }
        return list;
    }();
    return tabs;
}
