/*
 * Draws the power tab: with mCurSelectCamp at 0 a totals table by step, otherwise a scrolling list
 * of one camp's steps, where one step at a time can be opened to show its members. Data comes from
 * CampLandInformationManager, which is sent a request when its copy is out of date and answers
 * through update events. mStepItems and mStepIds run in parallel, and mNowSelectBigItem is an
 * index into both. Row widgets are cloned from hidden templates and kept in pools for reuse, and
 * layoutList must run after any change to the rows or the member area.
 */
#include "game/campLand/view/information/CampLandInformationPowerTab.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/GridView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campHall/view/CampStepLabel.h"
#include "game/campLand/model/CampLandInformationManager.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {
using M = CampLandInformationManager;
using ME = M::LocalEvent;
constexpr int64_t kStepSuffixText = 70037;
constexpr int64_t kCampLandInformationPowerTabCountText = 70234;
constexpr int64_t kStepNumText = 70032;
constexpr int64_t kPhysicalText = 70034;

void campLandInformationPowerTabSetLabel(const std::shared_ptr<engine::Widget>& parent, std::string_view name, const std::string& text) {
    parent->seek<engine::Label>(name)->setText(text);
}
} // namespace

// Stacks the step rows from 0 downwards and leaves room for the member area right below the
// expanded one. With three rows of 40, the first one expanded and an area of 100, the rows sit at
// 0, 140 + kAreaGap and 180 + kAreaGap, the area at 40, and the height is 220 + kAreaGap. With no
// members the area takes no room and areaY stays unset.
CampLandInformationPowerTab::ListPos CampLandInformationPowerTab::updateListPos(const std::vector<double>& itemHeights,
                                                                                std::optional<size_t> expanded,
                                                                                double areaHeight, size_t members) {
    ListPos pos;
    double y = 0;
    for (size_t i = 0; i < itemHeights.size(); ++i) {
        pos.itemY.push_back(y);
        y += itemHeights[i];
        if (expanded == i && members > 0) {
            pos.areaY = y;
            y += areaHeight + kAreaGap;
        }
    }
    pos.height = y;
    return pos;
}

void CampLandInformationPowerTab::configUI() {
    CampLandInformationTab::configUI();
    mSvList = getWidget<engine::ScrollView>("svList");
    mStepTemplate = getWidget("templeteItem");
    // The templates stay hidden; takeStep and takeMember make their clones visible.
    mStepTemplate->setVisible(false);
    mMemberTemplate = getWidget("templateSmallItem");
    mMemberTemplate->setVisible(false);
    mMemberArea = getWidget("wtMember");
    mMemberArea->setVisible(false);
    mBtnOff = getWidget("btnOff");
    mBtnOff->setVisible(false);
}

// clearSingle first moves the rows in use into the pools, so emptying the pools afterwards lets go
// of those rows as well.
void CampLandInformationPowerTab::clearCache() {
    clearSingle();
    mStepPool.clear();
    mMemberPool.clear();
    CampLandInformationTab::clearCache();
}

void CampLandInformationPowerTab::bindAllEvents() {
    CampLandInformationTab::bindAllEvents();
    bindEvent<&CampLandInformationPowerTab::onClickTurnOffHandler>(mBtnOff, engine::WidgetEvents::Clicked);
}

void CampLandInformationPowerTab::addAllGlobalEventHandler() {
    CampLandInformationTab::addAllGlobalEventHandler();
    M& m = info();
    m.addEventListener<&CampLandInformationPowerTab::onPowerTotalInfoUpdateHandler>(ME::PowerTotalInfoUpdate, this);
    m.addEventListener<&CampLandInformationPowerTab::onPowerSingleInfoUpdateHandler>(ME::PowerSingleInfoUpdate, this);
    m.addEventListener<&CampLandInformationPowerTab::onPowerSingleInfoStepUpdateHandler>(ME::PowerSingleInfoStepUpdate,
                                                                                        this);
}

void CampLandInformationPowerTab::removeAllGlobalEventHandler() {
    // Without a live manager there are no listeners left to remove, but the base class is still
    // called.
    if (M* m = CampLandViewUtil::liveInfo()) {
        m->removeEventListener<&CampLandInformationPowerTab::onPowerTotalInfoUpdateHandler>(ME::PowerTotalInfoUpdate,
                                                                                           this);
        m->removeEventListener<&CampLandInformationPowerTab::onPowerSingleInfoUpdateHandler>(ME::PowerSingleInfoUpdate,
                                                                                            this);
        m->removeEventListener<&CampLandInformationPowerTab::onPowerSingleInfoStepUpdateHandler>(
            ME::PowerSingleInfoStepUpdate, this);
    }
    CampLandInformationTab::removeAllGlobalEventHandler();
}

void CampLandInformationPowerTab::totalTabActive() {
    if (info().powerTotalInfoHasInvalid()) {
        info().dispatchEvent(ME::ReqPowerTotalInfo);
        return;
    }
    onPowerTotalInfoUpdateHandler();
}

void CampLandInformationPowerTab::onPowerTotalInfoUpdateHandler() {
    const auto& total = info().getPowerTotalData();
    // A late answer must not redraw the totals while a camp's list is selected.
    if (mCurSelectCamp != 0 || !total) {
        return;
    }
    // The number of steps comes with the data, so scrolling is decided again on each draw.
    mGvTotal->setDirection(total->keyList.size() >= kScrollRows ? engine::ScrollView::Direction::Vertical
                                                               : engine::ScrollView::Direction::None);
    drawTotal(*total);
}

size_t CampLandInformationPowerTab::totalRowCount() {
    const auto& total = info().getPowerTotalData();
    return mCurSelectCamp == 0 && total ? total->keyList.size() : 0;
}

// Expects an index below totalRowCount, which is 0 while there are no totals.
CampLandInformationTab::TotalRow CampLandInformationPowerTab::totalRow(size_t index) {
    const auto& total = *info().getPowerTotalData();
    const int64_t key = total.keyList[index];
    TotalRow row;
    // A step without a rank record gets no name or icon.
    if (const std::optional<std::string> name = service<CampHallManager>().getStepLevName(key)) {
        row.name = *name + LanguageUtil::getLanguage(kStepSuffixText);
    }
    if (const CampStepVo* rank = service<CampHallManager>().getLevelStepCfgInfo(key)) {
        row.icon = URLManager::getCampStepIcon(std::to_string(rank->getIcon()));
    }
    row.suffix = LanguageUtil::getLanguage(kCampLandInformationPowerTabCountText);
    // Each key in keyList needs an entry in list, because at() throws on a missing key.
    for (const auto& [camp, entry] : total.list.at(key)) {
        row.values[camp] = entry.value;
    }
    return row;
}

void CampLandInformationPowerTab::singleTabActive() {
    // Hidden before the data check, so the button is gone while an answer is awaited too.
    mBtnOff->setVisible(false);
    if (info().powerSingleHasInvalid(mCurSelectCamp)) {
        info().dispatchEvent(ME::ReqPowerSingleInfo, mCurSelectCamp);
        return;
    }
    onPowerSingleInfoUpdateHandler();
}

// Returns the tab to an empty, collapsed state. The selection is reset along with the rows, since
// its index would otherwise point into an emptied list.
void CampLandInformationPowerTab::clearSingle() {
    cacheMembers();
    cacheSteps();
    mNowSelectBigItem.reset();
    mMemberArea->setVisible(false);
    mBtnOff->setVisible(false);
}

void CampLandInformationPowerTab::onPowerSingleInfoUpdateHandler() {
    const auto* list = mCurSelectCamp == 0 ? nullptr : info().getPowerSingleList(mCurSelectCamp);
    if (!list) {
        return;
    }
    // The rows are rebuilt from nothing, so an update also closes the step that was open.
    clearSingle();
    for (const auto& entry : *list) {
        std::shared_ptr<engine::Widget> item = takeStep();
        // Taken before the push, so it is the position this row is about to get.
        const size_t index = mStepItems.size();
        mStepItems.push_back(item);
        mStepIds.push_back(entry.step_id);
        auto icon = item->seek<engine::Picture>("imgIcon");
        auto step = item->seek<engine::Label>("labStep");
        auto num = item->seek<engine::Label>("labNum");
        // A row from the pool still carries its previous content. It is blanked first because the
        // rank lookup below may find nothing to replace it with.
        icon->loadTexture("");
        step->setText("");
        num->setText("");
        // A step without a rank record shows no icon, label or count.
        if (const CampStepVo* rank = service<CampHallManager>().getLevelStepCfgInfo(entry.step_id)) {
            CampStepLabel::setIcon(*icon, *rank);
            step->setFontName(URLManager::getCampStepLevelFont(rank->getFontName()));
            step->setText(rank->getFontType());
            num->setText(ExtendString::substitute(LanguageUtil::getLanguage(kStepNumText), entry.step_num));
        }
        item->seek<engine::Picture>("imgArrow")->loadTexture(kCollapsedArrow);
        // A reused row may still have a click handler with an older index; leaving it bound would
        // select a second step on the same click.
        unbindEvent(item, engine::WidgetEvents::Clicked);
        bindEvent(item, engine::WidgetEvents::Clicked, [this, index](const engine::WidgetEvent&) { selectBigItem(index); });
    }
    layoutList();
    mSvList->jumpToTop();
}

// Opens the clicked step, or closes it if it was already open. The old selection's arrow is reset
// before the selection changes, while its index is still known.
void CampLandInformationPowerTab::selectBigItem(size_t index) {
    if (index >= mStepItems.size()) {
        return;
    }
    if (mNowSelectBigItem) {
        mStepItems[*mNowSelectBigItem]->seek<engine::Picture>("imgArrow")->loadTexture(kCollapsedArrow);
    }
    // With step 2 open, a click on 2 leaves nothing selected, while a click on 4 selects 4.
    mNowSelectBigItem = mNowSelectBigItem == index ? std::nullopt : std::optional<size_t>(index);
    cacheMembers();
    if (!mNowSelectBigItem) {
        mMemberArea->setVisible(false);
        mBtnOff->setVisible(false);
        layoutList();
        return;
    }
    mStepItems[index]->seek<engine::Picture>("imgArrow")->loadTexture(kExpandedArrow);
    mMemberArea->setVisible(true);
    mBtnOff->setVisible(true);
    const int64_t step = mStepIds[index];
    // The members were put away above, so this layout gives the area no room until the answer
    // arrives and onPowerSingleInfoStepUpdateHandler fills it.
    if (info().powerSingleStepHasInvalid(mCurSelectCamp, step)) {
        info().dispatchEvent(ME::ReqPowerSingleInfoStep, mCurSelectCamp, step);
        layoutList();
        return;
    }
    onPowerSingleInfoStepUpdateHandler();
}

// Reads the members of the step that is open now, whichever request was answered. If nothing is
// open or that step has no list yet, the area is left alone.
void CampLandInformationPowerTab::onPowerSingleInfoStepUpdateHandler() {
    if (!mNowSelectBigItem || mCurSelectCamp == 0) {
        return;
    }
    const auto* list = info().getPowerSingleStepList(mCurSelectCamp, mStepIds[*mNowSelectBigItem]);
    if (!list) {
        return;
    }
    cacheMembers();
    // The height starts at 0 and is raised below only when there are members.
    mMemberArea->setSize({mMemberArea->getSize().width, 0});
    const RoleManager* role = app().modules().find<RoleManager>();
    // An id of 0 means the player's own role is not available; the colour choice below then marks
    // no member as the player.
    const int64_t own = role && role->getRoleBaseVoPtr() ? role->getRoleBaseVoPtr()->getID() : 0;
    const engine::Size cell = mMemberTemplate->getSize();
    const RoleInfoManager& heads = app().modules().get<RoleInfoManager>();
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& member = (*list)[i];
        std::shared_ptr<engine::Widget> item = takeMember();
        mMemberItems.push_back(item);
        // Members fill two columns, left to right: index 3 goes to column 1 of row 1, both counted
        // from 0.
        item->setPosition(double(i % 2) * (cell.width + kMemberGap), double(i / 2) * cell.height);
        campLandInformationPowerTabSetLabel(item, "labLv", std::to_string(member.level));
        auto name = item->seek<engine::Label>("labName");
        // A player's name is only text.
        name->setText(member.name);
        Color::setLabelColor(*name, member.player_id == own && own != 0 ? kOwnColour : kOtherColour);
        campLandInformationPowerTabSetLabel(item, "labPhysical", ExtendString::substitute(LanguageUtil::getLanguage(kPhysicalText), member.physical_num));
        item->seek<engine::Picture>("imgHead")->loadTexture(
            URLManager::getHeadIconURL(heads.getPlayerAvatarHeadIconResIdByTid(member.avatar)));
    }
    if (!list->empty()) {
        // Rounds up so that an odd last member gets its own row: 5 members need (5 + 1) / 2 = 3
        // rows.
        const size_t rows = (list->size() + 1) / 2;
        mMemberArea->setSize({mMemberArea->getSize().width, double(rows) * cell.height});
    }
    // Comes last because the layout reads both the area's height and the number of members.
    layoutList();
}

// Selects the current camp again instead of toggling the open step through selectBigItem.
void CampLandInformationPowerTab::onClickTurnOffHandler() { setSelectBarItem(mCurSelectCamp); }

void CampLandInformationPowerTab::layoutList() {
    std::vector<double> heights;
    for (const auto& item : mStepItems) {
        heights.push_back(item->getSize().height);
    }
    // The number of members is passed along because an open step without any must not reserve the
    // area's gap.
    const ListPos pos =
        updateListPos(heights, mNowSelectBigItem, mMemberArea->getSize().height, mMemberItems.size());
    for (size_t i = 0; i < mStepItems.size(); ++i) {
        mStepItems[i]->setPosition(mStepItems[i]->getPositionX(), pos.itemY[i]);
    }
    if (pos.areaY) {
        mMemberArea->setPosition(mMemberArea->getPositionX(), *pos.areaY);
    }
    // The inner container grows and shrinks with the stacked height, so the scroll range follows
    // the open step.
    mSvList->setInnerContainerSize({mSvList->getSize().width, pos.height});
}

// Hides the members and keeps them for reuse. The pointers are moved to the pool, so the list of
// emptied pointers is cleared straight after.
void CampLandInformationPowerTab::cacheMembers() {
    for (auto& item : mMemberItems) {
        item->setVisible(false);
        mMemberPool.push_back(std::move(item));
    }
    mMemberItems.clear();
}

void CampLandInformationPowerTab::cacheSteps() {
    for (auto& item : mStepItems) {
        item->setVisible(false);
        mStepPool.push_back(std::move(item));
    }
    mStepItems.clear();
    // Cleared together with the items, so that an index keeps naming the same step in both lists.
    mStepIds.clear();
}

std::shared_ptr<engine::Widget> CampLandInformationPowerTab::takeStep() {
    std::shared_ptr<engine::Widget> item;
    if (mStepPool.empty()) {
        item = mStepTemplate->clone();
        // Only a new clone is attached; a pooled row was merely hidden and is still a child of the
        // container.
        mSvList->getInnerContainer()->addChild(item);
    } else {
        item = std::move(mStepPool.back());
        mStepPool.pop_back();
    }
    item->setVisible(true);
    return item;
}

// Works like takeStep, but the clones belong to the member area, so positions are relative to it
// and they move with it.
std::shared_ptr<engine::Widget> CampLandInformationPowerTab::takeMember() {
    std::shared_ptr<engine::Widget> item;
    if (mMemberPool.empty()) {
        item = mMemberTemplate->clone();
        mMemberArea->addChild(item);
    } else {
        item = std::move(mMemberPool.back());
        mMemberPool.pop_back();
    }
    item->setVisible(true);
    return item;
}
