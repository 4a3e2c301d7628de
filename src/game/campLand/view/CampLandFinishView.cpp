/*
 * Shows a headline and a centred row of privilege items for one station, taken from its posts at
 * level 1. Items are cloned from a hidden template when a station needs more than exist, then kept
 * and reused by later stations. The exit button first asks the manager for another completed
 * station and shows it in the same window, closing only when there is none. The go button opens
 * the map on the station shown and closes at once.
 */
#include "game/campLand/view/CampLandFinishView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campLand/CampLandDupController.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/StationPostVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/scene/URLManager.h"

void CampLandFinishView::configUI() {
    View::configUI();
    mWtUp = getWidget("wtUp");
    mTemplate = mWtUp->seekByName("wtItemTempLate");
    GAME_ASSERT(mTemplate != nullptr, "wtUp has no wtItemTempLate");
    mTemplate->setVisible(false);
    // This is the step from item to item, so neighbours overlap by the inset.
    mItemWidth = mTemplate->getSize().width - kItemInset;
    mRichTarget = getWidget<engine::RichLabel>("richTarget");
    // Faction 1 until the faction's information has come.
    CampHallFaction* faction = AppContext::current().modules().find<CampHallFaction>();
    const std::optional<int64_t> camp = faction ? faction->campId() : std::nullopt;
    getWidget<engine::Picture>("imgCampIcon")->loadTexture(URLManager::getCampIcon(std::to_string(camp.value_or(1))));
}

void CampLandFinishView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampLandFinishView::onExit>(getWidget("btnExit"), engine::WidgetEvents::Clicked);
    bindEvent<&CampLandFinishView::onGo>(getWidget("btnGo"), engine::WidgetEvents::Clicked);
}

void CampLandFinishView::active(const ViewArgs& args) {
    View::active(args);
    mStationId = args.as<Args>().stationId;
    updateView();
}

bool CampLandFinishView::deactive() {
    hideItems();
    return View::deactive();
}

void CampLandFinishView::hideItems() {
    for (const auto& item : mItemCacheArr) {
        item->setVisible(false);
    }
}

// A station without a row, or without posts at level 1, shows the headline with an empty name
// and no privileges.
void CampLandFinishView::updateView() {
    CampLandManager& m = service<CampLandManager>();
    const StationVo* station = m.getStationVo(mStationId);
    mRichTarget->setText(
        LanguageUtil::getLanguage(kHeadlineText, std::string(station ? station->getName() : std::string_view())));
    const StationPostVo* posts = station ? m.getPostVo(mStationId, 1) : nullptr;
    const size_t n = posts ? posts->getPostList().size() : 0;
    // Positions count as item middles, hence the half step. With a width of 600, a step of 100 and
    // three posts, left is 200 and the items stand at 200, 300 and 400.
    const double left = (mWtUp->getSize().width - double(n) * mItemWidth) / 2 + mItemWidth / 2;
    const double y = mTemplate->getPosition().y;
    for (size_t i = 0; i < n; ++i) {
        // Indices rise by one, so a single new clone is enough to make slot i valid.
        if (i == mItemCacheArr.size()) {
            engine::Widget::Ptr item = mTemplate->clone();
            item->setName("item" + std::to_string(i + 1));
            mWtUp->addChild(item);
            mItemCacheArr.push_back(item);
        }
        const engine::Widget::Ptr& item = mItemCacheArr[i];
        // A reused item may have been hidden by an earlier station or by hideItems.
        item->setVisible(true);
        item->setPosition(left + double(i) * mItemWidth, y);
        // A post whose privilege has no row still takes its place in the row, with an empty icon
        // name and description.
        const PostProfitVo* profit = m.getProfitVo(posts->getPostList()[i].priviledge);
        const std::string icon = profit ? std::to_string(profit->getIcon()) : std::string();
        item->seek<engine::Picture>("imgIcon")->loadTexture(URLManager::getLandProfitIcon(icon));
        item->seek<engine::Picture>("imgIconName")->loadTexture(URLManager::getLandProfitNameIcon(icon));
        const std::optional<std::string>* desc = profit ? &profit->getFinishDesc() : nullptr;
        item->seek<engine::Label>("labDesc")->setText(desc && *desc ? **desc : std::string());
    }
    // Hides what is left over from a station with more posts.
    for (size_t i = n; i < mItemCacheArr.size(); ++i) {
        mItemCacheArr[i]->setVisible(false);
    }
}

void CampLandFinishView::onExit() {
    const std::optional<int64_t> next = service<CampLandManager>().getCompleteStationId();
    // Without an id above 0 there is nothing to page to and the window closes.
    if (next && *next > 0) {
        hideItems();
        mStationId = *next;
        updateView();
        return;
    }
    close();
}

void CampLandFinishView::onGo() {
    // Goes to the station shown now, which after paging is no longer the one the window was opened
    // with.
    CampLandDupController::openLandOn(AppContext::current(), mStationId);
    close();
}
