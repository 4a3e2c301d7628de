/*
 * Draws the land tab in two modes chosen by mCurSelectCamp: 0 shows the totals table for the
 * camps, any other value shows that camp's own list. Each mode first asks
 * CampLandInformationManager whether its data is out of date; if so it dispatches a request and
 * stops, and the matching update event draws later, otherwise the update handler is called
 * directly. The sort directions and the sorted list live in the manager, so the grid's rows are
 * read from there by index.
 */
#include "game/campLand/view/information/CampLandInformationLandTab.h"

#include <string>

#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandInformationManager.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/scene/URLManager.h"

namespace {
using M = CampLandInformationManager;
using ME = M::LocalEvent;
using Sort = M::SortType;
constexpr int64_t kLevelText = 2031;
constexpr int64_t kCountText = 70234;
constexpr int64_t kSizeButtonText = 70043;
constexpr int64_t kLevelButtonText = 70041;
constexpr int64_t kCaption1Text = 70044;
constexpr int64_t kCaption2Text = 40058;
constexpr int64_t kEmptyText = 40064;
// The row with this key takes the level text as its suffix; the others take the count text.
constexpr int64_t kLevelKey = 50;

void setLabel(const std::shared_ptr<engine::Widget>& parent, std::string_view name, const std::string& text) {
    parent->seek<engine::Label>(name)->setText(text);
}
// Down shows the arrow flipped.
void showArrow(engine::Widget& arrow, int sort) { arrow.setScaleY(sort == Sort::Down ? -1 : 1); }
} // namespace

void CampLandInformationLandTab::configUI() {
    CampLandInformationTab::configUI();
    mGvSingle = getWidget<engine::GridView>("gvSingle");
    // The handler captures this, so its connection is held in a member of the tab.
    mSingleEnter = mGvSingle->connect(engine::WidgetEvents::ItemEnter,
                                      [this](const engine::WidgetEvent& e) { onSingleRowEnter(e); });
    mEmpty = getWidget("wtEmpty");
    setLabel(mEmpty, "labEmpty", LanguageUtil::getLanguage(kEmptyText));
    std::shared_ptr<engine::Widget> scope = getWidget("btnScope");
    std::shared_ptr<engine::Widget> level = getWidget("btnLevel");
    setLabel(scope, "labTitle", LanguageUtil::getLanguage(kSizeButtonText));
    setLabel(level, "labTitle", LanguageUtil::getLanguage(kLevelButtonText));
    mScopeArrow = scope->seekByName("imgArrow");
    mLevelArrow = level->seekByName("imgArrow");
    setLabel(mSingleTab, "labCaption1", LanguageUtil::getLanguage(kCaption1Text));
    setLabel(mSingleTab, "labCaption2", LanguageUtil::getLanguage(kCaption2Text));
}

void CampLandInformationLandTab::bindAllEvents() {
    CampLandInformationTab::bindAllEvents();
    bindEvent<&CampLandInformationLandTab::onClickScope>(getWidget("btnScope"), engine::WidgetEvents::Clicked);
    bindEvent<&CampLandInformationLandTab::onClickLevel>(getWidget("btnLevel"), engine::WidgetEvents::Clicked);
}

void CampLandInformationLandTab::addAllGlobalEventHandler() {
    CampLandInformationTab::addAllGlobalEventHandler();
    M& m = info();
    m.addEventListener<&CampLandInformationLandTab::onLandTotalInfoUpdateHandler>(ME::LandTotalInfoUpdate, this);
    m.addEventListener<&CampLandInformationLandTab::onLandSingleInfoUpdateHandler>(ME::LandSingleInfoUpdate, this);
}

void CampLandInformationLandTab::removeAllGlobalEventHandler() {
    // The manager may already be gone at this point, in which case there is nothing to unregister
    // from.
    if (M* m = CampLandViewUtil::liveInfo()) {
        m->removeEventListener<&CampLandInformationLandTab::onLandTotalInfoUpdateHandler>(ME::LandTotalInfoUpdate, this);
        m->removeEventListener<&CampLandInformationLandTab::onLandSingleInfoUpdateHandler>(ME::LandSingleInfoUpdate,
                                                                                           this);
    }
    CampLandInformationTab::removeAllGlobalEventHandler();
}

void CampLandInformationLandTab::totalTabActive() {
    if (info().landTotalInfoHasInvalid()) {
        info().dispatchEvent(ME::ReqLandTotalInfo);
        return;
    }
    onLandTotalInfoUpdateHandler();
}

void CampLandInformationLandTab::onLandTotalInfoUpdateHandler() {
    const auto& total = info().getLandTotalData();
    // An answer can arrive after the user has moved on to a camp's list; it is then not drawn over
    // that list.
    if (mCurSelectCamp != 0 || !total) {
        return;
    }
    drawTotal(*total);
}

// Returning 0 while the totals are missing keeps totalRow from being asked for a row, as it reads
// the totals without a check.
size_t CampLandInformationLandTab::totalRowCount() {
    return mCurSelectCamp == 0 && info().getLandTotalData() ? CampLandConst::LandInformationTotalListKey.size() : 0;
}

// Expects an index below totalRowCount. The row's name, icon and suffix come from the key, and it
// gets one value per camp found in the totals.
CampLandInformationTab::TotalRow CampLandInformationLandTab::totalRow(size_t index) {
    const int64_t key = CampLandConst::LandInformationTotalListKey[index];
    TotalRow row{CampLandConst::getLandInfoMationTotalListName(key), URLManager::getLandInfoMationIcon(std::to_string(key)),
                 LanguageUtil::getLanguage(key == kLevelKey ? kLevelText : kCountText), {}};
    const auto& total = *info().getLandTotalData();
    for (const auto& [camp, counts] : total.list) {
        row.values[camp] = total.count(camp, key);
    }
    return row;
}

void CampLandInformationLandTab::singleTabActive() {
    if (info().landSingleHasInvalid(mCurSelectCamp)) {
        info().dispatchEvent(ME::ReqLandSingleInfo, mCurSelectCamp);
        return;
    }
    onLandSingleInfoUpdateHandler();
}

// The empty notice is hidden too, so that a list still being requested is not reported as empty.
void CampLandInformationLandTab::clearSingle() {
    mGvSingle->setItemCount(0);
    mGvSingle->reloadData();
    mEmpty->setVisible(false);
}

void CampLandInformationLandTab::onLandSingleInfoUpdateHandler() {
    if (mCurSelectCamp == 0) {
        return;
    }
    M& m = info();
    // Newly shown data starts with both columns sorted down, whatever was chosen before. The
    // arrows are set from the same two fields, so they match the order of the rows.
    m.mScopeSort = Sort::Down;
    m.mLevelSort = Sort::Down;
    showArrows();
    renderSingleList();
}

void CampLandInformationLandTab::showArrows() {
    showArrow(*mScopeArrow, info().mScopeSort);
    showArrow(*mLevelArrow, info().mLevelSort);
}

void CampLandInformationLandTab::renderSingleList() {
    M& m = info();
    // Sorting changes the order inside the manager. It has to come before the reload, because
    // onSingleRowEnter picks its row from that same list by position.
    m.sortLandSingleList(mCurSelectCamp, m.mScopeSort, m.mLevelSort);
    const auto* list = m.getLandSingleList(mCurSelectCamp);
    if (!list) {
        return;
    }
    mGvSingle->setItemCount(list->size());
    // Five rows stay fixed; from six on the list can scroll.
    mGvSingle->setDirection(list->size() >= kScrollRows ? engine::ScrollView::Direction::Vertical
                                                        : engine::ScrollView::Direction::None);
    mGvSingle->reloadData();
    mGvSingle->jumpToTop();
    mEmpty->setVisible(list->empty());
}

void CampLandInformationLandTab::onSingleRowEnter(const engine::WidgetEvent& e) {
    const auto* list = info().getLandSingleList(mCurSelectCamp);
    // The list is fetched anew for each row, so the index is checked against its present size.
    if (e.index < 0 || !e.item || !list || size_t(e.index) >= list->size()) {
        return;
    }
    const auto& row = (*list)[size_t(e.index)];
    e.item->setVisible(true);
    setLabel(e.item, "labName", row.name);
    setLabel(e.item, "labLv", std::to_string(row.land_lv) + LanguageUtil::getLanguage(kLevelText));
    setLabel(e.item, "labScope", CampLandConst::ScopeName(row.scope));
    // A player's name is only text.
    setLabel(e.item, "labPlayer", row.mostContributeName);
    // Every second row gets the background: indexes 1, 3, 5 and so on, counted from 0.
    e.item->seekByName("imgBg")->setVisible(e.index % 2 == 1);
}

// Flips only the size direction. The level direction keeps its value, and both are passed to the
// sort.
void CampLandInformationLandTab::onClickScope() {
    M& m = info();
    m.mScopeSort = m.mScopeSort == Sort::Down ? Sort::Up : Sort::Down;
    showArrows();
    renderSingleList();
}

// The counterpart of onClickScope: the level direction flips and the size direction stays.
void CampLandInformationLandTab::onClickLevel() {
    M& m = info();
    m.mLevelSort = m.mLevelSort == Sort::Down ? Sort::Up : Sort::Down;
    showArrows();
    renderSingleList();
}
