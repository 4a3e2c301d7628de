/*
 * Lists stations and, inside each station cell, a second grid with the station's posts, the
 * privilege of each and the head count of its rank against the need. Opening the window requests
 * the details and at once draws what the manager already holds; the All_STATION_DETAIL event draws
 * again. The outer grid's enter event connects the inner grid's handler, which in turn fills the
 * post cells. Both connection maps are keyed by the cell widget and are emptied when the window
 * closes.
 */
#include "game/campLand/view/CampLandWarInfoView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/StationPostVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;

// A rank without a row names nothing.
const CampStepVo* rankOf(int64_t rankId) { return app().modules().get<CampHallManager>().getStepCfgInfo(rankId); }
} // namespace

// A count of 3 against a need of 5 gives the name, a colon, 3 in kShort and then /5. A count equal
// to the need already takes kMet, because the test is strictly less.
std::string CampLandWarInfoView::requirementText(std::string_view shortName, int64_t count, int64_t need) {
    return std::string(shortName) + ":" + HtmlUtil::color(std::to_string(count), count < need ? kShort : kMet) + "/" +
           std::to_string(need);
}

void CampLandWarInfoView::configUI() {
    BaseViewT101::configUI();
    setTitle("campLandWarInfo");
    mGvList = getWidget<engine::GridView>("gvList");
    mEnter = mGvList->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onStationEnter(e); });
    mLeave = mGvList->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onStationLeave(e); });
    getWidget("wtNone")->seek<engine::Label>("lab34")->setText(LanguageUtil::getLanguage(kEmptyText));
}

void CampLandWarInfoView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    land().dispatchEvent(E::CS_ALL_STATION_DETAIL);
    mGvList->jumpToTop();
    onStationDetailHandler();
}

bool CampLandWarInfoView::deactive() {
    // The bindings are dropped only after the base has returned true; on false the cells keep
    // their handlers.
    if (!BaseViewT101::deactive()) {
        return false;
    }
    mPostBindings.clear();
    mIconTaps.clear();
    return true;
}

void CampLandWarInfoView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    land().addEventListener<&CampLandWarInfoView::onStationDetailHandler>(E::All_STATION_DETAIL, this);
}

void CampLandWarInfoView::removeAllGlobalEventHandler() {
    // During shutdown the manager may already be gone, so the listener is removed through the
    // pointer that can be null and not through land().
    if (CampLandManager* m = CampLandViewUtil::liveLand()) {
        m->removeEventListener<&CampLandWarInfoView::onStationDetailHandler>(E::All_STATION_DETAIL, this);
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

void CampLandWarInfoView::onStationDetailHandler() {
    const auto& list = land().getStationPostDetailList();
    getWidget("wtNone")->setVisible(list.empty());
    getWidget("wtLiving")->setVisible(!list.empty());
    mGvList->setItemCount(list.size());
    mGvList->reloadData();
}

void CampLandWarInfoView::onStationEnter(const engine::WidgetEvent& e) {
    const auto& list = land().getStationPostDetailList();
    // The index is signed, so a negative one is refused before the cast to size_t would turn it
    // into a huge number. The list is read afresh on each enter, which also drops an index beyond
    // a list that has become shorter.
    if (e.index < 0 || !e.item || size_t(e.index) >= list.size()) {
        return;
    }
    const CampLandManager::StationPost& entry = list[size_t(e.index)];
    e.item->setVisible(true);
    if (const StationVo* station = land().getStationVo(entry.stationId)) {
        e.item->seek<engine::Picture>("imgIcon")->loadTexture(
            URLManager::getLandStationIcon(std::to_string(station->getIcon())));
        e.item->seek<engine::Label>("labStationName")->setText(std::string(station->getName()));
    }
    auto posts = e.item->seek<engine::GridView>("gvPost");
    // Plain copies for the lambda below, which outlives this call; a reference into the manager's
    // list could not be relied on by the time a post cell enters.
    const int64_t stationId = entry.stationId;
    const int64_t level = entry.stationLev;
    // Connected before the reload, so that cells entering because of it reach the handler.
    // Assigning to the map entry replaces the connection of the station this widget showed before;
    // otherwise a reused cell would fill its posts for the old station as well.
    mPostBindings[e.item.get()] = posts->connect(
        engine::WidgetEvents::ItemEnter,
        [this, stationId, level](const engine::WidgetEvent& pe) { onPostEnter(stationId, level, pe); });
    const StationPostVo* row = land().getPostVo(stationId, level);
    // A station level without a row gets an empty grid, not the posts left from the cell's former
    // station.
    posts->setItemCount(row ? row->getPostList().size() : 0);
    posts->reloadData();
    posts->jumpToLeft();
}

void CampLandWarInfoView::onStationLeave(const engine::WidgetEvent& e) {
    if (e.item) {
        mPostBindings.erase(e.item.get());
    }
}

void CampLandWarInfoView::onPostEnter(int64_t stationId, int64_t level, const engine::WidgetEvent& e) {
    // The row is looked up again for each post cell, so no pointer to it has to stay valid between
    // the connect and the enter event.
    const StationPostVo* row = land().getPostVo(stationId, level);
    if (!row || e.index < 0 || !e.item || size_t(e.index) >= row->getPostList().size()) {
        return;
    }
    const StationPostVo::Post& post = row->getPostList()[size_t(e.index)];
    e.item->setVisible(true);
    const PostProfitVo* profit = land().getProfitVo(post.priviledge);
    auto icon = e.item->seek<engine::Picture>("imgIcon");
    if (profit) {
        const std::string n = std::to_string(profit->getIcon());
        icon->loadTexture(URLManager::getLandProfitIcon(n));
        e.item->seek<engine::Picture>("imgName")->loadTexture(URLManager::getLandProfitNameIcon(n));
    }
    const CampStepVo* rank = rankOf(post.step);
    // A rank without a row leaves the name empty, and the requirement line then starts with its
    // colon.
    const std::string shortName = rank ? rank->getSimpleName() : std::string();
    e.item->seek<engine::RichLabel>("richPost")->setText(
        requirementText(shortName, land().getStepPlayerNum(post.step), post.num));
    const int64_t step = post.step;
    const int64_t need = post.num;
    const int64_t privilege = post.priviledge;
    icon->setTouchEnabled(true);
    // Held weakly because the handler belongs to the icon's own click event: a strong pointer
    // there could keep the icon alive through itself.
    std::weak_ptr<engine::Widget> anchor = icon;
    // Replaces the tap of the post this cell showed before, so that one tap opens one tip, for the
    // current post.
    mIconTaps[e.item.get()] = icon->connect(engine::WidgetEvents::Clicked, [anchor, step, need, privilege](const engine::WidgetEvent&) {
        auto icon = anchor.lock();
        if (!icon) {
            return;
        }
        // Rank and privilege are looked up at the moment of the tap, so the handler keeps only
        // numbers. If either record is missing, its place in the tip text is filled with an empty
        // string.
        const CampStepVo* r = rankOf(step);
        const PostProfitVo* p = land().getProfitVo(privilege);
        const std::string desc = p && p->getDesc() ? *p->getDesc() : std::string();
        TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, icon,
                             std::vector<std::string>{LanguageUtil::getLanguage(kRankTipText, r ? r->getName() : std::string(), need) +
                                                      "<br/>" + LanguageUtil::getLanguage(kPrivilegeTipText, desc)});
    });
}
