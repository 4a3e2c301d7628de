/*
 * Supplies the window base with the tab list and each tab's visibility. The list is a static built
 * on first call, so the returned reference stays valid. A tab shows only if it is the gem tab and
 * its function is open; other types return false before the module-open check.
 */
#include "game/stone/view/StoneView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/stone/StoneConst.h"

const std::vector<TabEntry>& StoneView::getTabBtnList() {
    static const std::vector<TabEntry> kTabs = [] {
        std::vector<TabEntry> out(1);
        out[0].type = StoneConst::TabType::Gem.type;
        out[0].viewName = "EquipGemInlayTab";
        return out;
    }();
    return kTabs;
}

bool StoneView::checkTabBtnIsShow(int64_t type) {
    return type == StoneConst::TabType::Gem.type &&
           AppContext::current().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(
               ModuleOpenConst::FunctionId::EquipGemInlay);
}
