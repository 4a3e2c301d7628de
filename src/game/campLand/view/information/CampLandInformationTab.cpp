/*
 * Runs the part of a faction intelligence tab that is the same whichever figures it shows. Opening
 * selects bar entry 0, the overview; setSelectBarItem shows one of the two areas, clears the other
 * and calls the tab's totalTabActive or singleTabActive. When reloadTotalList sets the grid's
 * count, the grid asks for its rows through ItemEnter, and onTotalRowEnter pulls them from the
 * virtual totalRow, so a tab needs its data ready before it reloads.
 */
#include "game/campLand/view/information/CampLandInformationTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandInformationManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/role/model/RoleManager.h"

namespace {
constexpr int64_t kOverviewText = 70035;
constexpr int64_t kStationCaptionText = 70039;
constexpr int64_t kTownCaptionText = 40057;
constexpr int64_t kCampLandInformationTabLevelText = 2031;
constexpr int64_t kNoTownText = 10916;

void campLandInformationTabSetLabel(const std::shared_ptr<engine::Widget>& parent, std::string_view name, const std::string& text) {
    parent->seek<engine::Label>(name)->setText(text);
}
} // namespace

CampLandInformationManager& CampLandInformationTab::info() { return app().modules().get<CampLandInformationManager>(); }

// Gives 0 while the role module or its record is absent. No bar entry from 1 to 3 matches that, so
// no own mark shows.
int64_t CampLandInformationTab::ownCamp() const {
    const RoleManager* role = app().modules().find<RoleManager>();
    return role && role->getRoleBaseVoPtr() ? role->getRoleBaseVoPtr()->getCampId() : 0;
}

// Scales linearly up to kMaxBar, with kMinBar as the floor. Against a row maximum of 200, a value
// of 50 gives 0.25 * 400 = 100, while 10 would give 20 and is raised to 40. The early return also
// keeps a row of zeros from dividing by zero.
double CampLandInformationTab::barWidth(int64_t value, int64_t rowMax) {
    if (value <= 0 || rowMax <= 0) {
        return kMinBar;
    }
    return std::max(kMinBar, double(value) / double(rowMax) * kMaxBar);
}

std::array<int64_t, 3> CampLandInformationTab::cellOrder(int64_t own) {
    std::array<int64_t, 3> order{1, 2, 3};
    // Moves the own faction to the front and leaves the others ascending: own 2 gives 2, 1, 3. A
    // value outside 1 to 3, such as the 0 from ownCamp, keeps 1, 2, 3.
    if (own >= 1 && own <= 3) {
        std::stable_partition(order.begin(), order.end(), [own](int64_t c) { return c == own; });
    }
    return order;
}

void CampLandInformationTab::configUI() {
    mTotalTab = getWidget("totalTab");
    mSingleTab = getWidget("singleTab");
    mGvTotal = getWidget<engine::GridView>("gvTotal");
    // Rows are drawn on the grid's own notice, which must not be dropped while input is off.
    mTotalEnter = mGvTotal->connect(engine::WidgetEvents::ItemEnter,
                                    [this](const engine::WidgetEvent& e) { onTotalRowEnter(e); });
    // Entry 0 is the overview and entries 1 to 3 are the factions, so the index doubles as the
    // faction id here, in active and in bindAllEvents.
    for (size_t i = 0; i < mBarItems.size(); ++i) {
        mBarItems[i] = getWidget("btnBarItem" + std::to_string(i));
        const std::string name = i == 0 ? LanguageUtil::getLanguage(kOverviewText) : CampLandConst::campSimpleName(int64_t(i));
        campLandInformationTabSetLabel(mBarItems[i]->seekByName("imgNormal"), "lab", name);
        campLandInformationTabSetLabel(mBarItems[i]->seekByName("imgSelect"), "lab", name);
    }
    campLandInformationTabSetLabel(mTotalTab, "labStationCaption", LanguageUtil::getLanguage(kStationCaptionText));
    campLandInformationTabSetLabel(mTotalTab, "labTownCaption", LanguageUtil::getLanguage(kTownCaptionText));
}

void CampLandInformationTab::active(const ViewArgs& args) {
    View::active(args);
    const int64_t own = ownCamp();
    for (size_t i = 1; i < mBarItems.size(); ++i) {
        mBarItems[i]->seekByName("imgSelf")->setVisible(int64_t(i) == own);
    }
    setSelectBarItem(0);
}

bool CampLandInformationTab::deactive() {
    if (!View::deactive()) {
        return false;
    }
    clearTotal();
    mTotalTab->setVisible(false);
    clearSingle();
    mSingleTab->setVisible(false);
    return true;
}

void CampLandInformationTab::bindAllEvents() {
    View::bindAllEvents();
    for (size_t i = 0; i < mBarItems.size(); ++i) {
        const auto camp = int64_t(i);
        bindEvent(mBarItems[i], engine::WidgetEvents::Clicked,
                  [this, camp](const engine::WidgetEvent&) { setSelectBarItem(camp); });
    }
}

void CampLandInformationTab::setSelectBarItem(int64_t camp) {
    // Stored before the area is filled, so a tab's singleTabActive can read the choice from
    // mCurSelectCamp.
    mCurSelectCamp = camp;
    for (size_t i = 0; i < mBarItems.size(); ++i) {
        const bool chosen = int64_t(i) == camp;
        mBarItems[i]->seekByName("imgSelect")->setVisible(chosen);
        mBarItems[i]->seekByName("imgNormal")->setVisible(!chosen);
    }
    if (camp == 0) {
        mTotalTab->setVisible(true);
        mSingleTab->setVisible(false);
        clearSingle();
        totalTabActive();
    } else {
        mTotalTab->setVisible(false);
        clearTotal();
        mSingleTab->setVisible(true);
        singleTabActive();
    }
}

void CampLandInformationTab::showTotalLeft(int64_t camp, int64_t level, int64_t landCount, int64_t townId) {
    CampLandViewUtil::showCampBadge(*this, camp);
    campLandInformationTabSetLabel(mTotalTab, "labLev", std::to_string(level) + LanguageUtil::getLanguage(kCampLandInformationTabLevelText));
    campLandInformationTabSetLabel(mTotalTab, "labStation", std::to_string(landCount));
    // A townId of 0 or less shows the no-town text, while a positive id without a station record
    // shows an empty name.
    std::string town = LanguageUtil::getLanguage(kNoTownText);
    if (townId > 0) {
        const StationVo* vo = CampLandViewUtil::land().getStationVo(townId);
        town = vo ? std::string(vo->getName()) : std::string();
    }
    campLandInformationTabSetLabel(mTotalTab, "labTown", town);
}

void CampLandInformationTab::reloadTotalList() {
    mGvTotal->setItemCount(totalRowCount());
    mGvTotal->reloadData();
    mGvTotal->jumpToTop();
}

void CampLandInformationTab::clearTotal() {
    mGvTotal->setItemCount(0);
    mGvTotal->reloadData();
}

void CampLandInformationTab::onTotalRowEnter(const engine::WidgetEvent& e) {
    // The count is asked again here, so an index beyond the tab's present data is ignored instead
    // of reaching totalRow.
    if (e.index < 0 || !e.item || size_t(e.index) >= totalRowCount()) {
        return;
    }
    const TotalRow row = totalRow(size_t(e.index));
    e.item->setVisible(true);
    campLandInformationTabSetLabel(e.item, "labName", row.name);
    e.item->seek<engine::Picture>("imgIcon")->loadTexture(row.icon);
    // Bars are scaled within their own row, so lengths in different rows do not compare. Values of
    // 30, 60 and 120 give widths of 100, 200 and 400.
    int64_t rowMax = 0;
    for (const auto& [camp, value] : row.values) {
        rowMax = std::max(rowMax, value);
    }
    const auto order = cellOrder(ownCamp());
    for (size_t i = 0; i < order.size(); ++i) {
        const std::shared_ptr<engine::Widget> cell = e.item->seekByName("cell" + std::to_string(i + 1));
        // A faction missing from the row's map counts as 0 and still gets a cell with the shortest
        // bar. The value label is placed from the new width: a bar at x 100 and 200 wide puts it
        // at 310.
        auto it = row.values.find(order[i]);
        const int64_t value = it == row.values.end() ? 0 : it->second;
        campLandInformationTabSetLabel(cell, "labCamp", CampLandConst::campSimpleName(order[i]));
        const std::shared_ptr<engine::Widget> bar = cell->seekByName("imgBar");
        const double width = barWidth(value, rowMax);
        bar->setSize({width, bar->getSize().height});
        const std::shared_ptr<engine::Widget> label = cell->seekByName("labValue");
        label->setPosition(bar->getPositionX() + width + kValueGap, label->getPositionY());
        campLandInformationTabSetLabel(cell, "labValue", std::to_string(value) + row.suffix);
    }
}
