/*
 * Hosts the academy's two tree pages and switches between them by side button. The current type
 * lives in CampStudyManager: a button stores it and swaps the button backgrounds, while showPage,
 * called on opening and on TYPE_CHANGE, closes one page and opens the other. configUI must run
 * before the role page is configured, because it stores the margin from which that page works out
 * its left edge. Red points follow the camp flags independently of the page shown.
 */
#include "game/camp/view/study/CampStudyView.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampStudyManager.h"
#include "game/camp/view/study/CampStudyPetView.h"
#include "game/camp/view/study/CampStudyRoleView.h"
#include "game/common/ThingTipIcon.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr int64_t kRoleHelpText = 31000;
constexpr int64_t kPetHelpText = 31001;

// Any type other than Role is treated as the pet tree throughout this view.
bool isRole() { return service<CampStudyManager>().getStudyType() == CampConst::StudyType::Role; }

} // namespace

void CampStudyView::configUI() {
    // The common press feedback must not scale the side buttons.
    getWidget("rbRole")->setParam("scale_disabled", int64_t(1));
    getWidget("rbPet")->setParam("scale_disabled", int64_t(1));
    const auto petBg = getWidget("petBtnBg");
    // The margin is the background's width less 20, so a width of 200 is stored as 180. The widget
    // goes along with it because CampStudyRoleView adds the margin to that widget's x.
    service<CampStudyManager>().setScreenXByRole(petBg->getSize().width - 20, petBg);
}

void CampStudyView::active(const ViewArgs& args) {
    View::active(args);
    // Called directly so that opening does not depend on a TYPE_CHANGE event when the stored type
    // stays the same. The click handler is then reused to bring the button backgrounds into line.
    showPage();
    if (isRole()) {
        onRoleClick();
    } else {
        onPetClick();
    }
    drawRedPoints();
}

bool CampStudyView::deactive() {
    service<CampManager>().dispatchEvent(CampManager::LocalEvent::HIDDEN_TITLE);
    return View::deactive();
}

void CampStudyView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampStudyView::onRoleClick>(getWidget("rbRole"), engine::WidgetEvents::Clicked);
    bindEvent<&CampStudyView::onPetClick>(getWidget("rbPet"), engine::WidgetEvents::Clicked);
}

void CampStudyView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<CampStudyManager>().addEventListener<&CampStudyView::showPage>(CampStudyManager::LocalEvent::TYPE_CHANGE, this);
    service<CampManager>().addEventListener<&CampStudyView::onFlagChange>(CampManager::LocalEvent::FLAG_VALUE_CHANGE, this);
}

void CampStudyView::removeAllGlobalEventHandler() {
    service<CampStudyManager>().removeEventListener<&CampStudyView::showPage>(CampStudyManager::LocalEvent::TYPE_CHANGE, this);
    service<CampManager>().removeEventListener<&CampStudyView::onFlagChange>(CampManager::LocalEvent::FLAG_VALUE_CHANGE, this);
    View::removeAllGlobalEventHandler();
}

std::string_view CampStudyView::getViewTitle() const { return isRole() ? "campStudyRole" : "campStudyPet"; }

void CampStudyView::showQs(const std::shared_ptr<engine::Widget>& button) {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, button,
                         {LanguageUtil::getLanguage(isRole() ? kRoleHelpText : kPetHelpText)});
    UI& ui = app().game().ui();
    // Both pages are tried, and dynamic_cast turns a null pointer or another view type into null,
    // so a page that is not open is passed over.
    if (auto* role = dynamic_cast<CampStudyRoleView*>(ui.getOpenedUI(kRoleView))) {
        role->showQs();
    }
    if (auto* pet = dynamic_cast<CampStudyPetView*>(ui.getOpenedUI(kPetView))) {
        pet->showQs();
    }
}

// Only one tree page is open at a time.
void CampStudyView::showPage() {
    UI& ui = app().game().ui();
    const std::string_view wanted = isRole() ? kRoleView : kPetView;
    const std::string_view other = isRole() ? kPetView : kRoleView;
    // The other page closes before the wanted one opens, so the two never overlap. The isOpened
    // checks make repeated calls harmless, as when active and a TYPE_CHANGE event both lead here.
    if (ui.isOpened(other)) {
        ui.close(other);
    }
    if (!ui.isOpened(wanted)) {
        ui.open(wanted, this);
    }
}

void CampStudyView::onRoleClick() {
    service<CampStudyManager>().setStudyType(CampConst::StudyType::Role);
    getWidget("roleBtnBg")->setVisible(true);
    getWidget("petBtnBg")->setVisible(false);
}

void CampStudyView::onPetClick() {
    service<CampStudyManager>().setStudyType(CampConst::StudyType::Pet);
    getWidget("roleBtnBg")->setVisible(false);
    getWidget("petBtnBg")->setVisible(true);
}

void CampStudyView::drawRedPoints() {
    const auto dot = [](const std::shared_ptr<engine::Widget>& at, bool on) {
        if (on) {
            ThingTipIcon::show(at, 0, 10);
        } else {
            // Hiding is explicit because a flag can go off again while the view is open.
            ThingTipIcon::hide(at);
        }
    };
    dot(getWidget("wtRolePoint"), service<CampManager>().getFlagValue(CampConst::FlagKey::CampStudyRole));
    dot(getWidget("wtPetPoint"), service<CampManager>().getFlagValue(CampConst::FlagKey::CampStudyPet));
}

// The key is ignored and both points are redrawn, which also covers an event that names no flag.
void CampStudyView::onFlagChange(const std::optional<CampConst::FlagKey>&) { drawRedPoints(); }
