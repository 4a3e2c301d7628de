/*
 * Shows the faction ranking in a fixed set of rows that stay invisible until ranking data arrives.
 * The manager's CAMP_RANK_DATA_UPDATE event leads to onCampRank, which fills the rows and fades
 * them in, while PANEL_INFO restarts the countdown. Award cells are borrowed from mCells and must
 * go back to it before a refill and on closing. deactive returns the rows to their invisible state
 * for the next showing.
 */
#include "game/asynOneVsOne/view/rankTab/CampRankView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/camp/model/CampConst.h"
#include "game/role/model/RoleManager.h"

namespace {

using Event_ = AsynOneVsOneManager::LocalEvent;

constexpr int64_t kDesc = 10654;
constexpr int64_t kCampRankViewScoreLine = 10652;
constexpr int64_t kCountdownText = 10610;
constexpr double kCellScale = 0.7;

} // namespace

void CampRankView::configUI() {
    View::configUI();
    for (int i = 0; i < kRows; ++i) {
        // Widget names count from 1 and the array from 0, so item_1 is kept at index 0.
        mItems[size_t(i)] = getWidget("item_" + std::to_string(i + 1));
        mItems[size_t(i)]->setOpacity(0);
    }
    mCells.setTemplate(getWidget("cellTemplate"), "gridContainer", kCellScale);
    getWidget<engine::RichLabel>("richDesc")->setText(LanguageUtil::getLanguage(kDesc));
}

void CampRankView::active(const ViewArgs& args) {
    View::active(args);
    // Covers panel data that is already there; if it is missing, the PANEL_INFO listener starts
    // the countdown later.
    startCountdown();
}

void CampRankView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<AsynOneVsOneManager>().addEventListener<&CampRankView::onCampRank>(Event_::CAMP_RANK_DATA_UPDATE, this);
    service<AsynOneVsOneManager>().addEventListener<&CampRankView::startCountdown>(Event_::PANEL_INFO, this);
}

void CampRankView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // live() can yield null, in which case there is no manager to unsubscribe from.
    if (AsynOneVsOneManager* m = AsynOneVsOneManager::live()) {
        m->removeEventListener<&CampRankView::onCampRank>(Event_::CAMP_RANK_DATA_UPDATE, this);
        m->removeEventListener<&CampRankView::startCountdown>(Event_::PANEL_INFO, this);
    }
}

void CampRankView::startCountdown() {
    const auto& panel = service<AsynOneVsOneManager>().getPanelVo();
    if (!panel) {
        return;
    }
    mCountdown.start(getWidget<engine::RichLabel>("richTime"), panel->getWeekTime().value_or(0), kCountdownText);
}

void CampRankView::onCampRank() {
    // Runs before the check for an empty list, so borrowed cells are returned even when there is
    // nothing new to show.
    mCells.giveBackAll();
    const auto& list = service<AsynOneVsOneManager>().getCampRankList();
    if (!list || list->empty()) {
        return;
    }
    // Picks the award list inside a rank's reward, so two players at different levels can see
    // different items for the same faction rank.
    const int64_t tier = app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
    for (size_t i = 0; i < mItems.size(); ++i) {
        engine::Widget& row = *mItems[i];
        if (i < list->size()) {
            const AsynOneVsOneCampRankEntry& e = (*list)[i];
            row.seek<engine::Picture>("imgCamp")->loadTexture(CampConst::CampIcon(e.camp_id));
            row.seek<engine::Label>("labScore")->setText(LanguageUtil::getLanguage(kCampRankViewScoreLine, e.score));
            auto strip = row.seek<engine::ListView>("awardList");
            strip->removeAllItems();
            // The reward is looked up by the entry's rank, not by its row. If no reward data is
            // found, the strip is left empty.
            if (const AsynOneVsOneCampRankBaseVo* award = service<AsynOneVsOneManager>().getCampRankBaseData(e.rank)) {
                for (const PropsVo& item : award->getAwardListByZsLv(tier)) {
                    strip->pushBackItem(mCells.take(item));
                }
            }
            strip->doLayout();
            strip->jumpToLeft();
        }
        RankTabKit::entryTween(mItems[i], i);
    }
}

bool CampRankView::deactive() {
    mCountdown.stop();
    mCells.giveBackAll();
    for (const auto& row : mItems) {
        // Stops the tween before the opacity is reset, so that an entry animation still under way
        // can't make the row visible again.
        TweenLite::killTweenOf(row);
        row->setOpacity(0);
    }
    return View::deactive();
}

void CampRankView::clearCache() {
    mCells.clear();
    View::clearCache();
}
