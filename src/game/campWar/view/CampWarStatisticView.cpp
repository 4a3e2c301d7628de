/*
 * Shows the faction war's statistics window and gates its tabs. CampWarManager's canOpenAwardView
 * answers both whether a tab button is shown and whether a switch to that tab goes through, so the
 * two follow one rule. The red dot on the award tab mirrors a CampManager flag, read once on
 * opening and again on each flag change. Closing the window can also ask to leave the war scene.
 */
#include "game/campWar/view/CampWarStatisticView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/common/CommonEvents.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneTypeManager.h"

namespace {

namespace Tab = CampWarConst::StatisticViewTab;

} // namespace

CampWarStatisticView::CampWarStatisticView(const ViewInit& init)
    : BaseViewT101(init), mTabs(CampWarConst::getTabShowList()) {}

const std::vector<TabEntry>& CampWarStatisticView::getTabBtnList() { return mTabs; }

bool CampWarStatisticView::checkTabBtnIsShow(int64_t type) {
    return service<CampWarManager>().canOpenAwardView(static_cast<int>(type), false);
}

const char* CampWarStatisticView::titleOf(int64_t tab) {
    // Any value other than Award gets the statistics title, so an unknown tab still has one.
    return tab == Tab::Award ? "campWar_Award_title" : "campWar_Statistics_title";
}

void CampWarStatisticView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    // The event reports later changes only, so a flag set before the window opened has to be read
    // here.
    updateAwardDot();
}

bool CampWarStatisticView::deactive() { return BaseViewT101::deactive(); }

void CampWarStatisticView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    app().modules().get<CampManager>().addEventListener<&CampWarStatisticView::onFlagValueHandler>(
        CampManager::LocalEvent::FLAG_VALUE_CHANGE, this);
}

void CampWarStatisticView::removeAllGlobalEventHandler() {
    BaseViewT101::removeAllGlobalEventHandler();
    // Looks the manager up with find and checks for null, so tearing down without a CampManager
    // simply skips the removal.
    if (CampManager* m = app().modules().find<CampManager>()) {
        m->removeEventListener<&CampWarStatisticView::onFlagValueHandler>(CampManager::LocalEvent::FLAG_VALUE_CHANGE,
                                                                          this);
    }
}

// The key is ignored: a change of any flag rereads the award flag, which costs little and cannot
// miss it.
void CampWarStatisticView::onFlagValueHandler(const std::optional<CampConst::FlagKey>&) { updateAwardDot(); }

void CampWarStatisticView::updateAwardDot() {
    if (app().modules().get<CampManager>().getFlagValue(CampConst::FlagKey::CampWarAward)) {
        showTabThingTip(Tab::Award);
    } else {
        hideTabThingTip(Tab::Award);
    }
}

void CampWarStatisticView::setTab(int tab) { BaseViewT101::setTab(tab); }

bool CampWarStatisticView::beforeSetTab(std::optional<int64_t> type) {
    // No type given counts as the statistics tab, which then passes the same check as an explicit
    // choice.
    const int64_t tab = type.value_or(Tab::Statistic);
    if (!service<CampWarManager>().canOpenAwardView(static_cast<int>(tab), false)) {
        return false;
    }
    // Set only after the check, so a refused switch keeps the title of the tab still showing.
    setTitle(titleOf(tab));
    return true;
}

void CampWarStatisticView::onBtnCloseClickedHandler() {
    // Both conditions must hold: closing the window during the war, or from another scene after
    // it, only closes it. The exit event goes out before the base class handles the close.
    if (app().modules().get<SceneTypeManager>().isInScene(SceneConst::SceneType::CampWar) &&
        service<CampWarManager>().getState() == CampWarConst::State::End) {
        app().globalEvents().dispatchEvent(Event::COMMON_EXIT);
    }
    BaseViewT101::onBtnCloseClickedHandler();
}
