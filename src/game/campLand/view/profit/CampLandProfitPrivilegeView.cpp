/*
 * Lists the rights posts that pass the tab's own filter and offers an action suited to each post's
 * state. updateList is the centre: it runs on activation, on All_STATION_DETAIL and after a filter
 * choice, copies the admitted posts into mList, announces the head counts and reloads the grid.
 * The grid's notices fill cells by index into mList. The filter choice lives in mChooseType, and
 * the panel merely displays it and reports taps through onChosen.
 */
#include "game/campLand/view/profit/CampLandProfitPrivilegeView.h"

#include <string>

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
#include "game/scene/URLManager.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandProfitCounts::StatedPost;
using CampLandViewUtil::land;
namespace S = CampLandConst::PostState;
// Icon number for the heading's two pictures; the rows use the number of their own privilege.
constexpr int64_t kRightsIcon = 100;
constexpr int64_t kCampLandProfitPrivilegeViewTitleText = 40071;
constexpr int64_t kCampLandProfitPrivilegeViewSumType = CampLandConst::ProfitSumType::Rights;
} // namespace

void CampLandProfitPrivilegeView::configUI() {
    View::configUI();
    mGvList = getWidget<engine::GridView>("gvList");
    auto row = getWidget("wtTemplete");
    // The model row is hidden so that it does not show beside the list; onRowEnter turns each row
    // it fills visible.
    row->setVisible(false);
    mGvList->setItemModel(row);
    const std::string icon = std::to_string(kRightsIcon);
    getWidget<engine::Picture>("imgIcon")->loadTexture(URLManager::getLandProfitIcon(icon));
    getWidget<engine::Picture>("imgName")->loadTexture(URLManager::getLandProfitNameIcon(icon));
    getWidget<engine::RichLabel>("richTitle")->setText(LanguageUtil::getLanguage(kCampLandProfitPrivilegeViewTitleText));
    mFilter.configUI(*this, [this](int64_t choice) { onChosen(choice); });
    // The rows are filled on the grid's own notices, which must not be dropped while input is off.
    mGridConnections.emplace_back(mGvList->connect(engine::WidgetEvents::ItemEnter,
                                                   [this](const engine::WidgetEvent& e) { onRowEnter(e); }));
    mGridConnections.emplace_back(mGvList->connect(engine::WidgetEvents::ItemLeave,
                                                   [this](const engine::WidgetEvent& e) { onRowLeave(e); }));
}

// The two calls do not depend on each other, since updateList filters by mChooseType and not by
// the panel's state.
void CampLandProfitPrivilegeView::active(const ViewArgs& args) {
    View::active(args);
    updateList();
    mFilter.refresh(mChooseType);
}

bool CampLandProfitPrivilegeView::deactive() {
    if (!View::deactive()) {
        return false;
    }
    // The panel is closed along with the tab, but mChooseType is kept, so the next activation
    // filters as before.
    mFilter.close();
    mList.clear();
    mGvList->setItemCount(0);
    return true;
}

void CampLandProfitPrivilegeView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    // A station update rebuilds the list under the current choice and also takes it back to the
    // top.
    land().addEventListener<&CampLandProfitPrivilegeView::updateList>(E::All_STATION_DETAIL, this);
}

void CampLandProfitPrivilegeView::removeAllGlobalEventHandler() {
    // The manager may already be gone at this point, so it is asked for by pointer and the removal
    // is skipped on null. The method and object must match those given when the listener was
    // added.
    if (CampLandManager* m = CampLandViewUtil::liveLand()) {
        m->removeEventListener<&CampLandProfitPrivilegeView::updateList>(E::All_STATION_DETAIL, this);
    }
    View::removeAllGlobalEventHandler();
}

void CampLandProfitPrivilegeView::updateList() {
    CampLandManager& m = land();
    const std::vector<StatedPost> posts = CampLandProfitCounts::statedPosts(m, kCampLandProfitPrivilegeViewSumType);
    mList.clear();
    for (const StatedPost& p : posts) {
        if (CampLandProfitUtil::filterAdmits(mChooseType, p.state)) {
            mList.push_back(p);
        }
    }
    // Counted from all the rights posts and not from mList, so the head counts stay put when the
    // filter changes. With six posts of which two are obtained, choice 2 lists two rows while the
    // counts still cover six.
    m.dispatchEvent(E::MAX_INFO_CHANGE,
                    CampLandProfitCounts::maxInfo(m, kCampLandProfitPrivilegeViewSumType, CampLandProfitCounts::count(posts)));
    const bool none = mList.empty();
    getWidget("wtNone")->setVisible(none);
    mGvList->setVisible(!none);
    mGvList->setItemCount(mList.size());
    mGvList->reloadData();
    mGvList->jumpToTop();
}

void CampLandProfitPrivilegeView::onChosen(int64_t choice) {
    if (choice == mChooseType) {
        return;
    }
    // Set before updateList, which reads it to filter. A tap on the current choice returned above,
    // so it neither rebuilds nor scrolls the list.
    mChooseType = choice;
    mFilter.refresh(mChooseType);
    updateList();
}

void CampLandProfitPrivilegeView::onRowEnter(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item || size_t(e.index) >= mList.size()) {
        return;
    }
    CampLandManager& m = land();
    const StatedPost& post = mList[size_t(e.index)];
    engine::Widget& row = *e.item;
    row.setVisible(true);
    const PostProfitVo* profit = m.getProfitVo(post.post.priviledge);
    const std::string icon = profit ? std::to_string(profit->getIcon()) : std::string();
    row.seek<engine::Picture>("imgIcon")->loadTexture(profit ? URLManager::getLandProfitIcon(icon) : std::string());
    row.seek<engine::Picture>("imgName")->loadTexture(profit ? URLManager::getLandProfitNameIcon(icon) : std::string());
    row.seek<engine::RichLabel>("richDesc")->setText(profit ? profit->getDesc().value_or("") : std::string());
    // At most one of the three parts is visible: the finish mark for an obtained post, the go part
    // for a waiting one, the attack part for the rest of the known states. All three are set on
    // each fill because a cell may have shown another state before.
    row.seekByName("imgFinish")->setVisible(post.state == S::Living);
    row.seekByName("wtGo")->setVisible(post.state == S::Opening);
    // The same pair of states that filterAdmits lets through for choice 3, so rows under that
    // choice all show the attack part.
    const bool attack = post.state == S::None || post.state == S::Attack;
    row.seekByName("wtAttack")->setVisible(attack);
    if (attack) {
        const StationVo* station = m.getStationVo(post.stationId());
        row.seek<engine::Label>("labStationName")->setText(station ? std::string(station->getName()) : std::string());
    }
    // Both buttons share one handler, as either way the player is taken to the station.
    mRowTaps.bind(e.item, size_t(e.index), {"btnGo", "btnAttack"}, [this](size_t index) { onRowGo(index); });
}

// The pictures and texts stay as they are; onRowEnter overwrites them on the next fill.
void CampLandProfitPrivilegeView::onRowLeave(const engine::WidgetEvent& e) {
    if (e.item) {
        mRowTaps.leave(e.item.get());
    }
}

// The index is checked again because the list may have become shorter since the row was filled.
// Nothing is closed here: goToStation itself dispatches the event that closes the profit view.
void CampLandProfitPrivilegeView::onRowGo(size_t index) {
    if (index < mList.size()) {
        CampLandProfitUtil::goToStation(mList[index].stationId());
    }
}
