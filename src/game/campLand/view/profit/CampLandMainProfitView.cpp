/*
 * Runs a frame whose three tabs are separate child views opened by name. Activation asks for the
 * station details, writes the faction's level and opens the remembered tab; a tab click closes the
 * current child before the next one opens. The station and post totals are not worked out here:
 * they arrive through MAX_INFO_CHANGE on the land manager, which the wages tab sends whenever it
 * rebuilds its list.
 */
#include "game/campLand/view/profit/CampLandMainProfitView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/scene/URLManager.h"

namespace {
using E = CampLandManager::LocalEvent;
constexpr int64_t kCampLandMainProfitViewLevelText = 2031;
constexpr int64_t kFirstTab = 1;
constexpr const char* kSelectedColour = "#412500";
constexpr const char* kOtherColour = "#a7a5a6";
using CampLandViewUtil::land;
} // namespace

void CampLandMainProfitView::configUI() {
    BaseViewT101::configUI();
    setTitle("campLandProfit");
    // Widget names and tab types both count from 1, so array slot 0 is "rb1" and type 1.
    for (size_t i = 0; i < mTabBtns.size(); ++i) {
        mTabBtns[i] = getWidget<engine::CheckBox>("rb" + std::to_string(i + 1));
    }
    mLabLev = getWidget<engine::Label>("labLev");
    mLabStation = getWidget<engine::Label>("labStation");
    mLabPost = getWidget<engine::Label>("labPost");
}

void CampLandMainProfitView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    land().dispatchEvent(E::CS_ALL_STATION_DETAIL);
    updateCampInfo();
    // mSelectType is not cleared on closing, so activating this view again returns to the tab last
    // chosen, and the first time to tab 1.
    onClickCBBtnHandler(mSelectType.value_or(kFirstTab));
}

bool CampLandMainProfitView::deactive() {
    if (!BaseViewT101::deactive()) {
        return false;
    }
    // The tab window is a child and closes with the frame.
    mCurView = nullptr;
    return true;
}

void CampLandMainProfitView::bindAllEvents() {
    BaseViewT101::bindAllEvents();
    for (size_t i = 0; i < mTabBtns.size(); ++i) {
        const auto type = int64_t(i + 1);
        // The type is captured by value, so each button keeps its own number after the loop ends.
        bindEvent(mTabBtns[i], engine::WidgetEvents::Clicked,
                  [this, type](const engine::WidgetEvent&) { onClickCBBtnHandler(type); });
    }
    bindEvent<&CampLandMainProfitView::onClickDetailHandler>(getWidget("btnDetail"), engine::WidgetEvents::Clicked);
}

void CampLandMainProfitView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    land().addEventListener<&CampLandMainProfitView::onChangeMaxInfoHandler>(E::MAX_INFO_CHANGE, this);
}

void CampLandMainProfitView::removeAllGlobalEventHandler() {
    // The manager is fetched as a pointer and tested, so teardown goes on to the base even when
    // there is none to detach from.
    if (CampLandManager* m = CampLandViewUtil::liveLand()) {
        m->removeEventListener<&CampLandMainProfitView::onChangeMaxInfoHandler>(E::MAX_INFO_CHANGE, this);
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

void CampLandMainProfitView::updateCampInfo() {
    CampHallFaction* faction = app().modules().find<CampHallFaction>();
    const std::optional<int64_t> camp = faction ? faction->campId() : std::nullopt;
    // Without a faction module or camp id the badge and level text are left as they are.
    if (!camp) {
        return;
    }
    CampLandViewUtil::showCampBadge(*this, *camp);
    mLabLev->setText(std::to_string(faction->campLevel().value_or(0)) + LanguageUtil::getLanguage(kCampLandMainProfitViewLevelText));
}

void CampLandMainProfitView::onClickCBBtnHandler(int64_t type) {
    // Every button is repainted, not just the clicked one, so the previous choice loses its mark.
    // Clicking the tab already chosen also closes and reopens its view.
    for (size_t i = 0; i < mTabBtns.size(); ++i) {
        const bool chosen = int64_t(i + 1) == type;
        engine::CheckBox& button = *mTabBtns[i];
        button.setSelected(chosen);
        button.seekByName("imgSel")->setVisible(chosen);
        auto title = button.seek<engine::Label>("labTitle");
        Color::setLabelColor(*title, chosen ? kSelectedColour : kOtherColour);
        title->setParam("textStyle", std::string(chosen ? "t4" : "t3"));
    }
    openTabView(type);
}

void CampLandMainProfitView::openTabView(int64_t type) {
    if (mCurView) {
        // The pointer is cleared along with the close, because both early returns below would
        // otherwise leave it on a closed view.
        mCurView->close();
        mCurView = nullptr;
    }
    if (type < 1 || type > int64_t(kTabViews.size())) {
        return;
    }
    // Stored after the range check, so it only ever holds 1 to 3, but before the lookup, so an
    // unregistered tab still counts as chosen for the detail button. Type 3 reads kTabViews[2].
    mSelectType = type;
    const std::string_view name = kTabViews[size_t(type - 1)];
    // The tab windows come with a later issue: a name not registered yet is noted.
    if (app().uiList().find(name) == nullptr) {
        log_warn("territory profit: the tab window does not exist yet", std::string(name));
        return;
    }
    mCurView = app().game().ui().open(name, this);
}

void CampLandMainProfitView::onClickDetailHandler() {
    land().dispatchEvent(E::OPEN_PROFIT_DETAILS_VIEW, int(mSelectType.value_or(kFirstTab)));
}

void CampLandMainProfitView::onChangeMaxInfoHandler(const CampLandManager::MaxInfo& info) {
    // Held comes before maximum: 2 held of 5 reads "2/5".
    mLabStation->setText(std::to_string(info.cusStation) + "/" + std::to_string(info.maxStation));
    mLabPost->setText(std::to_string(info.cusPost) + "/" + std::to_string(info.maxPost));
}
