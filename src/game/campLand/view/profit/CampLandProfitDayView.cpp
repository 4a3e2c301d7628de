/*
 * Shows the wages tab: a grid of profit items, the daily award button and a grid of recommended
 * posts. Both grids read their cells by index from mItems and mRecommend, so each list is rebuilt
 * before its grid is reloaded. The award state decides which day's items are listed, and
 * rebuilding the recommendations also sends the held and maximum totals to the surrounding frame
 * through the land manager. Manager events for the daily state and station details run the same
 * update methods again while the view listens.
 */
#include "game/campLand/view/profit/CampLandProfitDayView.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/campLand/view/profit/CampLandProfitUtil.h"
#include "game/common/ThingTipIcon.h"
#include "game/props/model/PropsManager.h"
#include "game/scene/URLManager.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandProfitCounts::StatedPost;
using CampLandViewUtil::land;
namespace S = CampLandConst::PostState;
constexpr int64_t kWagesIcon = 1;
constexpr int64_t kTitleText = 40069;
constexpr int64_t kSumType = CampLandConst::ProfitSumType::Wages;
} // namespace

CampLandProfitDayView::Recommend CampLandProfitDayView::recommend(std::vector<StatedPost> posts) {
    // Sorting brings the posts of a station together, which the station limit below relies on.
    // With a limit of 2 and stations 3, 5, 7, 3 unsorted, the last post of 3 would be lost, as the
    // set already holds three stations by then. The stable sort keeps the given order within a
    // station.
    std::stable_sort(posts.begin(), posts.end(),
                     [](const StatedPost& a, const StatedPost& b) { return a.stationId() < b.stationId(); });
    Recommend r;
    std::vector<StatedPost> attack;
    std::set<int64_t> notOpen;
    for (const StatedPost& p : posts) {
        if (p.state == S::Attack) {
            attack.push_back(p);
        } else if (p.state == S::None) {
            // The limit is on stations, not posts: every None post of an accepted station is
            // listed, however many there are.
            notOpen.insert(p.stationId());
            if (notOpen.size() <= kMaxDefaultStations) {
                r.shown.push_back(p);
            }
        }
    }
    // Posts under attack replace the unopened ones entirely; the two kinds are never mixed.
    if (!attack.empty()) {
        r.shown = std::move(attack);
    }
    // Counted over all posts, not just the shown ones, since Living and Opening posts never enter
    // the shown list.
    r.counts = CampLandProfitCounts::count(posts);
    return r;
}

void CampLandProfitDayView::configUI() {
    View::configUI();
    mGvItem = getWidget<engine::GridView>("gvItem");
    mGvRecommend = getWidget<engine::GridView>("gvRecommend");
    mBtnAward = getWidget("btnAward");
    const std::string icon = std::to_string(kWagesIcon);
    getWidget<engine::Picture>("imgIcon")->loadTexture(URLManager::getLandProfitIcon(icon));
    getWidget<engine::Picture>("imgName")->loadTexture(URLManager::getLandProfitNameIcon(icon));
    getWidget<engine::RichLabel>("richTitle")->setText(LanguageUtil::getLanguage(kTitleText));
    // The cells are filled on the grids' own notices, which must not be dropped while input is off.
    const auto on = [this](const std::shared_ptr<engine::GridView>& grid, const char* event,
                           void (CampLandProfitDayView::*handler)(const engine::WidgetEvent&)) {
        // The connections are collected in a member so that they outlast this method. The handler
        // is captured by value, because the lambda's parameters are gone by the time a cell
        // enters.
        mGridConnections.emplace_back(
            grid->connect(event, [this, handler](const engine::WidgetEvent& e) { (this->*handler)(e); }));
    };
    on(mGvItem, engine::WidgetEvents::ItemEnter, &CampLandProfitDayView::onItemEnter);
    on(mGvItem, engine::WidgetEvents::ItemLeave, &CampLandProfitDayView::onItemLeave);
    on(mGvRecommend, engine::WidgetEvents::ItemEnter, &CampLandProfitDayView::onRecommendEnter);
    on(mGvRecommend, engine::WidgetEvents::ItemLeave, &CampLandProfitDayView::onRecommendLeave);
}

void CampLandProfitDayView::active(const ViewArgs& args) {
    View::active(args);
    updateRecommend();
    // This ends in updateItems, so the item grid is filled here too and needs no call of its own.
    updateAwardState();
}

bool CampLandProfitDayView::deactive() {
    if (!View::deactive()) {
        return false;
    }
    // The lists and the grid counts go to zero together, so no cell index is left pointing past
    // its list.
    mItems.clear();
    mRecommend.clear();
    mGvItem->setItemCount(0);
    mGvRecommend->setItemCount(0);
    return true;
}

void CampLandProfitDayView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampLandProfitDayView::onClickAward>(mBtnAward, engine::WidgetEvents::Clicked);
}

void CampLandProfitDayView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    land().addEventListener<&CampLandProfitDayView::updateAwardState>(E::DAILY_STATE_CHANGE, this);
    land().addEventListener<&CampLandProfitDayView::onAllStationDetail>(E::All_STATION_DETAIL, this);
}

void CampLandProfitDayView::removeAllGlobalEventHandler() {
    if (CampLandManager* m = CampLandViewUtil::liveLand()) {
        m->removeEventListener<&CampLandProfitDayView::updateAwardState>(E::DAILY_STATE_CHANGE, this);
        m->removeEventListener<&CampLandProfitDayView::onAllStationDetail>(E::All_STATION_DETAIL, this);
    }
    View::removeAllGlobalEventHandler();
}

void CampLandProfitDayView::onAllStationDetail() {
    // The award button is not touched here, as it depends on the daily state alone.
    updateItems();
    updateRecommend();
}

void CampLandProfitDayView::updateAwardState() {
    // HadNone is the only state that offers the button; any other shows imgHadGet in its place.
    const bool waiting = land().getDailyState() == CampLandConst::DayAwardState::HadNone;
    mBtnAward->setVisible(waiting);
    getWidget("imgHadGet")->setVisible(!waiting);
    if (waiting) {
        // The tip sits 10 in from the button's right edge: a width of 120 puts it at x 110.
        ThingTipIcon::show(mBtnAward, mBtnAward->getSize().width - 10, 10);
    } else {
        ThingTipIcon::hide(mBtnAward);
    }
    updateItems();
}

void CampLandProfitDayView::updateItems() {
    const bool waiting = land().getDailyState() == CampLandConst::DayAwardState::HadNone;
    mItems.clear();
    // While the award is waiting the grid lists yesterday's profit; otherwise it lists today's.
    for (const auto& [tid, item] : land().getProfitAllItem(waiting ? "yesterday" : "today")) {
        mItems.push_back(item);
    }
    PropsManager& props = app().modules().get<PropsManager>();
    const auto quality = [&props](const ItemCount& item) {
        const PropsBaseVo* base = props.getPropsBaseVoByTid(item.tid);
        // An item without base data ranks as colour 0.
        return base ? base->getColor() : 0;
    };
    // Highest colour first; equal colours keep the order the manager gave. Colours 3, 5, 3 become
    // 5, 3, 3.
    std::stable_sort(mItems.begin(), mItems.end(),
                     [&](const ItemCount& a, const ItemCount& b) { return quality(a) > quality(b); });
    mGvItem->setItemCount(mItems.size());
    mGvItem->reloadData();
}

void CampLandProfitDayView::updateRecommend() {
    CampLandManager& m = land();
    Recommend r = recommend(CampLandProfitCounts::statedPosts(m, kSumType));
    mRecommend = std::move(r.shown);
    // Only r.shown was moved from, so r.counts is still whole here. The limits are asked for with
    // the same class as the posts, which keeps both halves of "held/maximum" about the same thing.
    m.dispatchEvent(E::MAX_INFO_CHANGE, CampLandProfitCounts::maxInfo(m, kSumType, r.counts));
    const bool none = mRecommend.empty();
    getWidget("wtNone")->setVisible(none);
    mGvRecommend->setVisible(!none);
    mGvRecommend->setItemCount(mRecommend.size());
    mGvRecommend->reloadData();
}

void CampLandProfitDayView::onClickAward() { land().dispatchEvent(E::CS_GET_DAILY_PROFIT); }

void CampLandProfitDayView::onItemEnter(const engine::WidgetEvent& e) {
    // The index is checked against the current list: with 4 items, 0 to 3 pass and 4 is ignored.
    if (e.index < 0 || !e.item || size_t(e.index) >= mItems.size()) {
        return;
    }
    const ItemCount& item = mItems[size_t(e.index)];
    e.item->setVisible(true);
    CampLandProfitUtil::showItem(e.item, item.tid, item.count);
}

void CampLandProfitDayView::onItemLeave(const engine::WidgetEvent& e) { CampLandProfitUtil::releaseItem(e.item); }

void CampLandProfitDayView::onRecommendEnter(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item || size_t(e.index) >= mRecommend.size()) {
        return;
    }
    const StatedPost& post = mRecommend[size_t(e.index)];
    CampLandManager& m = land();
    auto slot = e.item->seekByName("wtItem");
    // Released before filling, because a post without profit items shows nothing below and must
    // not keep the item of the cell's previous post.
    CampLandProfitUtil::releaseItem(slot);
    if (const PostProfitVo* profit = m.getProfitVo(post.post.priviledge); profit && !profit->getPostItemArr().empty()) {
        // The slot has room for one item, so the first of the post's profit stands for the rest.
        const ItemCount& first = profit->getPostItemArr().front();
        CampLandProfitUtil::showItem(slot, first.tid, first.count);
    }
    const StationVo* station = m.getStationVo(post.stationId());
    // An unknown station writes an empty name, which also wipes the text left in a reused cell.
    e.item->seek<engine::Label>("labStationName")->setText(station ? std::string(station->getName()) : std::string());
    mGoTaps.bind(e.item, size_t(e.index), {"btnGo"}, [this](size_t index) {
        // The tap looks its post up when it happens, and the list may have become shorter since
        // the cell was filled, hence the second range check.
        if (index < mRecommend.size()) {
            CampLandProfitUtil::goToStation(mRecommend[index].stationId());
        }
    });
}

void CampLandProfitDayView::onRecommendLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    CampLandProfitUtil::releaseItem(e.item->seekByName("wtItem"));
    // The tap binding made on entering is dropped with the cell, using the same widget as its key.
    mGoTaps.leave(e.item.get());
}
