/*
 * Runs the tabs of the faction window on top of the base full-screen view. Faction flags are
 * folded into one red point per tab through the tabFlags table, and recomputed on activation and
 * at each flag event. CampManager events also drive the title and the visibility of the tab
 * buttons, so the listeners added for them have to be removed in matching pairs. A tutorial arrow
 * may be put on the activity tab at activation; mGuide remembers that it is up until a tab is
 * tapped.
 */
#include "game/camp/view/CampMainView.h"

#include "game/base/view/TabEntries.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace {

using CampConst::FlagKey;
namespace Tab = CampConst::TabType;

// Null while the client shuts down.

} // namespace

// Built at the first call and shared by all later ones. checkRedPoints walks this table, so a tab
// missing here would have its red point neither shown nor hidden by it.
const std::vector<CampMainView::TabFlags>& CampMainView::tabFlags() {
    static const std::vector<TabFlags> kTable{
        {Tab::CAMP_ACTIVITY.type,
         {FlagKey::CampBoss, FlagKey::CampWar, FlagKey::CampQuestion, FlagKey::CampMine, FlagKey::CardLimitTime,
          FlagKey::TaskAward, FlagKey::TaskComplete, FlagKey::TaskAccept, FlagKey::PrivilegeLimitPackage}},
        {Tab::CAMP_STUDY.type, {FlagKey::CampStudyPet, FlagKey::CampStudyRole}},
        {Tab::CAMP_RED_PACKET.type, {FlagKey::CampRedBag}},
        {Tab::CAMP_SHOP.type, {}},
    };
    return kTable;
}

// The list is computed once and kept for every later window. What can change while playing belongs
// in checkTabBtnIsShow instead.
const std::vector<TabEntry>& CampMainView::getTabBtnList() {
    static const std::vector<TabEntry> kTabs = tabEntriesOf(CampConst::getTabShowList());
    return kTabs;
}

// The red packet tab depends on its function being open; the other tabs are unconditional.
bool CampMainView::checkTabBtnIsShow(int64_t type) {
    if (type == Tab::CAMP_RED_PACKET.type) {
        return app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(
            ModuleOpenConst::FunctionId::ForcesRedPacket);
    }
    return true;
}

void CampMainView::configUI() {
    BaseFullScreenViewT::configUI();
    setBg(kBackground);
    setBgIsShow(true);
}

void CampMainView::active(const ViewArgs& args) {
    // Hidden ahead of the base call, so a title shown by an event during that call is not switched
    // off again.
    mViewTitleArea->setVisible(false);
    BaseFullScreenViewT::active(args);
    updateTabBtnShowState();
    mTabBtnArea->setVisible(true);
    mBtnClose->setVisible(true);
    checkGuide();
    checkRedPoints();
}

bool CampMainView::deactive() { return BaseFullScreenViewT::deactive(); }

void CampMainView::bindAllEvents() {
    // Ahead of the base's own handler, so that the tutorial moves before the tab opens.
    for (const auto& button : getTabButtons()) {
        bindEvent<&CampMainView::onTabTapped>(button, engine::WidgetEvents::Clicked);
    }
    BaseFullScreenViewT::bindAllEvents();
}

void CampMainView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    using E = CampManager::LocalEvent;
    service<CampManager>().addEventListener<&CampMainView::onFlagValueChange>(E::FLAG_VALUE_CHANGE, this);
    service<CampManager>().addEventListener<&CampMainView::onCampInfoUpdate>(E::CAMP_INFO_UPDATE, this);
    service<CampManager>().addEventListener<&CampMainView::onShowTitle>(E::SHOW_TITLE, this);
    service<CampManager>().addEventListener<&CampMainView::onHiddenTitle>(E::HIDDEN_TITLE, this);
}

// Mirrors the four registrations above with the same event, handler and object. When liveModules
// gives null there is no manager to unregister from, but the base clean-up still runs.
void CampMainView::removeAllGlobalEventHandler() {
    if (ModulesDefine* m = liveModules()) {
        using E = CampManager::LocalEvent;
        CampManager& c = m->get<CampManager>();
        c.removeEventListener<&CampMainView::onFlagValueChange>(E::FLAG_VALUE_CHANGE, this);
        c.removeEventListener<&CampMainView::onCampInfoUpdate>(E::CAMP_INFO_UPDATE, this);
        c.removeEventListener<&CampMainView::onShowTitle>(E::SHOW_TITLE, this);
        c.removeEventListener<&CampMainView::onHiddenTitle>(E::HIDDEN_TITLE, this);
    }
    BaseFullScreenViewT::removeAllGlobalEventHandler();
}

bool CampMainView::isTitleShown() const { return mViewTitleArea->isVisible(); }

// Gives null for a type without a button, so callers test the result before using it.
std::shared_ptr<engine::Button> CampMainView::tabButton(int64_t type) const {
    auto it = mTabBtnDic.find(type);
    return it == mTabBtnDic.end() ? nullptr : it->second;
}

// Without faction data it leaves the red points as they are. Otherwise each tab in the table is
// set explicitly on or off, so a flag that was cleared also takes its point away.
void CampMainView::checkRedPoints() {
    if (service<CampManager>().getCampInfoVo() == nullptr) {
        return;
    }
    for (const TabFlags& tab : tabFlags()) {
        // One set flag is enough. For the shop's empty list any_of yields false, which leads to
        // the hide branch.
        const bool lit =
            std::any_of(tab.flags.begin(), tab.flags.end(), [](FlagKey key) { return service<CampManager>().getFlagValue(key); });
        if (lit) {
            showTabThingTip(tab.type);
        } else {
            hideTabThingTip(tab.type);
        }
    }
}

// The changed key is ignored and all tabs are recomputed, since several flags share one point.
void CampMainView::onFlagValueChange(const std::optional<CampConst::FlagKey>&) { checkRedPoints(); }

void CampMainView::onCampInfoUpdate() { updateTabBtnShowState(); }

// The name becomes part of a texture path, so it must be the bare file name: "camp" loads
// image/viewTitle/camp.png.
void CampMainView::onShowTitle(const std::string& name) {
    mViewTitleArea->setVisible(true);
    mImgViewTitle->loadTexture("image/viewTitle/" + name + ".png");
}

void CampMainView::onHiddenTitle() { mViewTitleArea->setVisible(false); }

// The arrow needs three things: the faction task guide is current, its base data exists, and it
// stands at step one. If the activity tab has no button, nothing is shown and mGuide is not set.
void CampMainView::checkGuide() {
    const GuideManager& guide = app().modules().get<GuideManager>();
    const int64_t campTask = GuideConst::GuideType::CampTask;
    if (guide.getCurrentGuideTid() != campTask || !guide.getGuideBaseDicByGuideTid(campTask) ||
        guide.getCurrentGuideStepId() != GuideConst::GuideStep::One) {
        return;
    }
    if (auto button = tabButton(Tab::CAMP_ACTIVITY.type)) {
        app().modules().get<Guide>().showGuideView(button, GuideConst::DirectionType::Right);
        mGuide = true;
    }
}

void CampMainView::onTabTapped(const engine::WidgetEvent& e) {
    const auto activity = tabButton(Tab::CAMP_ACTIVITY.type);
    // The null test keeps a missing tab button from matching an event with an empty sender.
    if (activity && e.sender == activity) {
        service<CampManager>().goToNextGuide(GuideConst::GuideStep::One, GuideConst::GuideStep::Two, GuideConst::GuideType::CampTask);
        mGuide = false;
    } else if (mGuide) {
        // Tapping another tab takes the arrow down without moving the tutorial on, so it can come
        // back at the next activation.
        app().modules().get<Guide>().closeGuideView();
        mGuide = false;
    }
}
