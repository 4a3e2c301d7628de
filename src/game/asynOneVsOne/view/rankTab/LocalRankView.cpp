/*
 * Lists the players of a server ranking and the player's own entry below one shared row renderer.
 * active hides both the list and the empty notice, and showRankData picks one of them when
 * RANK_DATA_UPDATE arrives. hasExpectedData stands between the manager's data and the screen, so
 * that a ranking of another type is not displayed. The countdown needs both ranking and panel
 * data, which come with separate events, so both handlers try to start it. Rows are borrowed from
 * mRows and returned before each refill and on closing.
 */
#include "game/asynOneVsOne/view/rankTab/LocalRankView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/camp/model/CampConst.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/scene/URLManager.h"

namespace {

using Event_ = AsynOneVsOneManager::LocalEvent;

constexpr int64_t kLocalRankViewDesc = 10658;
constexpr int64_t kLastSeasonDesc = 10659;
constexpr int64_t kLocalRankViewFightLine = 10655;
constexpr int64_t kLocalRankViewScoreLine = 10656;
constexpr int64_t kLocalRankViewCountdownText = 10662;
constexpr const char* kGrey = "#a7a5a5";
constexpr double kHeadScale = 0.8;

int64_t localRankViewNum(const std::optional<int64_t>& v) { return v.value_or(0); }

} // namespace

void LocalRankView::configUI() {
    View::configUI();
    mList = getWidget<engine::ListView>("listRank");
    mContent = getWidget("contentArea");
    mNoList = getWidget("noListArea");
    mMyItem = getWidget("myItem");
    mLabTime = getWidget<engine::RichLabel>("labTime");
    mDesc = getWidget<engine::RichLabel>("richDesc");
    mRows.setTemplate(getWidget("rankItem"));
}

void LocalRankView::active(const ViewArgs& args) {
    View::active(args);
    // Resets the label and description to this season's form, so a setParam call has to come after
    // active for its choice to last.
    mLabTime->setVisible(true);
    mDesc->setText(HtmlUtil::color(LanguageUtil::getLanguage(kLocalRankViewDesc), kGrey));
    // Nothing until the answer to this showing's request.
    mRows.giveBackAll();
    mContent->setVisible(false);
    mNoList->setVisible(false);
}

void LocalRankView::setParam(const ViewArgs& args) {
    // A missing argument counts as false, which keeps the countdown label and this season's text.
    const bool* hide = args.find<bool>(0);
    const bool hidden = hide && *hide;
    mLabTime->setVisible(!hidden);
    mDesc->setText(HtmlUtil::color(LanguageUtil::getLanguage(hidden ? kLastSeasonDesc : kLocalRankViewDesc), kGrey));
}

void LocalRankView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<AsynOneVsOneManager>().addEventListener<&LocalRankView::showRankData>(Event_::RANK_DATA_UPDATE, this);
    service<AsynOneVsOneManager>().addEventListener<&LocalRankView::onPanelInfo>(Event_::PANEL_INFO, this);
}

void LocalRankView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    if (AsynOneVsOneManager* m = AsynOneVsOneManager::live()) {
        m->removeEventListener<&LocalRankView::showRankData>(Event_::RANK_DATA_UPDATE, this);
        m->removeEventListener<&LocalRankView::onPanelInfo>(Event_::PANEL_INFO, this);
    }
}

bool LocalRankView::hasExpectedData() const {
    const auto& rank = service<AsynOneVsOneManager>().getRankVo();
    // The type held is compared with the type currently selected, so data for a ranking the player
    // has switched away from counts as not there. An empty list is treated the same way.
    return rank && rank->getRankType() == int64_t(service<AsynOneVsOneManager>().getRankType()) && !rank->getRankList().empty();
}

// Clears the own row before every refill, because the ranking may come without an own entry and
// renderRow would then not run for it.
void LocalRankView::blankOwnRow() {
    mMyItem->seek<engine::Picture>("rankIcon")->setVisible(false);
    for (std::string_view name : {"labRank", "labName", "labFight", "labScore", "labLv"}) {
        mMyItem->seek<engine::Label>(name)->setText("");
    }
    mMyItem->seek<engine::Picture>("imgCamp")->loadTexture("");
    mMyItem->seekByName("labLostRank")->setVisible(false);
}

// Serves both list rows and the own row. Since rows are reused, it sets the visibility of medal
// and rank number both ways instead of relying on their earlier state.
void LocalRankView::renderRow(engine::Widget& row, const AsynOneVsOneRankPlayerVo& e) {
    const int64_t rank = localRankViewNum(e.getRank());
    auto medal = row.seek<engine::Picture>("rankIcon");
    auto labRank = row.seek<engine::Label>("labRank");
    const bool medalShown = rank >= 1 && rank <= 3;
    medal->setVisible(medalShown);
    if (medalShown) {
        medal->loadTexture(RankTabKit::medalOf(rank));
        labRank->setText("");
    } else {
        labRank->setText(std::to_string(rank));
    }
    // Rank 2 shows a medal, rank 7 the number 7, and rank 0, which also stands for an absent rank,
    // neither of them.
    labRank->setVisible(!medalShown && rank != 0);
    row.seek<engine::Label>("labName")->setText(e.getPlayerName().value_or(""));
    row.seek<engine::Label>("labFight")->setText(
        LanguageUtil::getLanguage(kLocalRankViewFightLine, ExtendString::convertFightNumber(double(localRankViewNum(e.getFight())))));
    row.seek<engine::Label>("labScore")->setText(LanguageUtil::getLanguage(kLocalRankViewScoreLine, localRankViewNum(e.getScore())));
    const int64_t camp = localRankViewNum(e.getCampId());
    // A camp id of zero or less falls back to CAMP_0, so an icon is still requested.
    row.seek<engine::Picture>("imgCamp")->loadTexture(CampConst::CampIcon(camp > 0 ? camp : CampConst::CAMP_0));
    row.seek<engine::Label>("labLv")->setText(std::to_string(localRankViewNum(e.getLevel())));
    auto head = row.seek<engine::Picture>("imgHead");
    const int64_t res = app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(localRankViewNum(e.getHeadIcon()));
    head->loadTexture(URLManager::getHeadIconURL(res));
    head->setScale(kHeadScale);
}

void LocalRankView::showRankData() {
    // The pool gets its rows back before new ones are taken; otherwise shown() would still hold
    // the old rows and they would be animated again.
    mRows.giveBackAll();
    mList->removeAllItems();
    blankOwnRow();
    if (!hasExpectedData()) {
        // Ends a countdown left from an earlier ranking, as startCountdown returns early without
        // data and would not stop it.
        mCountdown.stop();
        mContent->setVisible(false);
        mNoList->setVisible(true);
        return;
    }
    mContent->setVisible(true);
    mNoList->setVisible(false);
    const auto& rank = *service<AsynOneVsOneManager>().getRankVo();
    for (const AsynOneVsOneRankPlayerVo& e : rank.getRankList()) {
        engine::Widget::Ptr row = mRows.take();
        mList->pushBackItem(row);
        renderRow(*row, e);
    }
    // Layout comes before the animations, so the rows have their places when the tweens start.
    mList->doLayout();
    for (size_t i = 0; i < mRows.shown().size(); ++i) {
        RankTabKit::entryTween(mRows.shown()[i], i);
    }
    if (const auto& mine = rank.getMyRank()) {
        renderRow(*mMyItem, *mine);
        // The notice appears for an own entry whose rank is absent or not positive; without any
        // own entry it stays hidden from blankOwnRow.
        mMyItem->seekByName("labLostRank")->setVisible(localRankViewNum(mine->getRank()) <= 0);
    }
    mList->jumpToTop();
    startCountdown();
}

void LocalRankView::startCountdown() {
    const auto& panel = service<AsynOneVsOneManager>().getPanelVo();
    // Whichever of the two events comes first returns here, and the second one starts the
    // countdown.
    if (!panel || !hasExpectedData()) {
        return;
    }
    mCountdown.start(mLabTime, localRankViewNum(panel->getWeekTime()), kLocalRankViewCountdownText);
}

void LocalRankView::onPanelInfo() { startCountdown(); }

bool LocalRankView::deactive() {
    mCountdown.stop();
    // Returns rows and empties the list, so the next showing starts without entries of this one.
    mRows.giveBackAll();
    mList->removeAllItems();
    mList->scrollTo(mList->getScrollOffset(), false);
    return View::deactive();
}

void LocalRankView::clearCache() {
    mRows.clear();
    View::clearCache();
}
