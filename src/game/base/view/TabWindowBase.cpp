/*
 * Applies the shared tab helpers to the window's own buttons, selection and page slot. The two
 * hooks, the tab list and the open-tab test, decide what those helpers pick and show; by default
 * there are no tabs and each type counts as open.
 */
#include "game/base/view/TabWindowBase.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "engine/ui/Button.h"
#include "game/base/view/TabButtons.h"
#include "game/common/ThingTipIcon.h"
#include "game/fightUp/FightUpConst.h"

std::optional<int> TabWindowBase::getFightUpType() { return static_cast<int>(FightUpConst::Type::Normal); }

const std::vector<TabEntry>& TabWindowBase::getTabBtnList() {
    // Static, because callers get a reference that must outlive the call.
    static const std::vector<TabEntry> kNone;
    return kNone;
}

bool TabWindowBase::checkTabBtnIsShow(int64_t) { return true; }

void TabWindowBase::hideTabThingTip(int64_t type) {
    if (auto button = TabButtons::find(mTabBtnDic, type)) {
        ThingTipIcon::hide(button);
    }
}

std::optional<int64_t> TabWindowBase::getNowTabType() const { return TabButtons::typeOf(mNowSelectTabBtn); }

View* TabWindowBase::getNowTabShowView() const { return mTabPage.get(); }

void TabWindowBase::closeTabShowView() { mTabPage.close(AppContext::current().game().ui()); }

std::shared_ptr<engine::Button> TabWindowBase::pickTab(int64_t type) {
    // The lambda goes through the virtual hook, so a derived window's test applies.
    return TabButtons::pick(mTabBtnDic, getTabBtnList(), type, [this](int64_t t) { return checkTabBtnIsShow(t); });
}

void TabWindowBase::stackTabs(double y, double step) {
    TabButtons::stack(
        mTabBtnList, [this](int64_t t) { return checkTabBtnIsShow(t); }, y, step);
}
