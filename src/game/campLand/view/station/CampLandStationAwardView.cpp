/*
 * Lists the station awards that can be claimed and sends a claim for the row that is tapped. The
 * records are copied from the model, sorted by station id and counted into the grid, which then
 * asks for each row's content by index into that copy. A claim only dispatches an event; the row
 * stays until AWARD_STATION_CHANGE makes the view copy the list again.
 */
#include "game/campLand/view/station/CampLandStationAwardView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationRemoteVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/tip/PropsGrid.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;

void releaseSlots(const engine::Widget& row) {
    for (const char* name : CampLandStationAwardView::kSlotNames) {
        CampLandProfitUtil::releaseItem(row.seekByName(name));
    }
}
} // namespace

void CampLandStationAwardView::configUI() {
    BaseViewT102::configUI();
    setTitle("campLandStationAward");
    mGvStation = getWidget<engine::GridView>("gvStation");
    // The grid starts without rows, so nothing is asked for before active() has filled mList.
    mGvStation->setItemCount(0);
    mEnter = mGvStation->connect(engine::WidgetEvents::ItemEnter,
                                 [this](const engine::WidgetEvent& e) { onGridAwardItemEnterHandler(e); });
    mLeave = mGvStation->connect(engine::WidgetEvents::ItemLeave,
                                 [this](const engine::WidgetEvent& e) { onGridAwardItemLeaveHandler(e); });
}

void CampLandStationAwardView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    onUpdateAwardListHandler();
}

bool CampLandStationAwardView::deactive() {
    if (!BaseViewT102::deactive()) {
        return false;
    }
    // The rows go first, while the list they index still exists.
    mGvStation->setItemCount(0);
    mList.clear();
    return true;
}

void CampLandStationAwardView::addAllGlobalEventHandler() {
    BaseViewT102::addAllGlobalEventHandler();
    // On a later opening the stored listener is started again; adding it a second time would run
    // the handler twice per event.
    if (!mLand.empty()) {
        mLand.startAll(land());
        return;
    }
    mLand.addEvent<&CampLandStationAwardView::onUpdateAwardListHandler>(land(), E::AWARD_STATION_CHANGE, this);
}

void CampLandStationAwardView::removeAllGlobalEventHandler() {
    mLand.stopAll();
    BaseViewT102::removeAllGlobalEventHandler();
}

void CampLandStationAwardView::onUpdateAwardListHandler() {
    std::vector<StationAwardRemoteVo> list;
    for (const auto& [id, award] : land().getStationAwardInfo()) {
        list.push_back(award);
    }
    const bool empty = list.empty();
    getWidget("wtNone")->setVisible(empty);
    mGvStation->setVisible(!empty);
    // Ascending by id; records with equal ids keep the order in which the model gave them.
    std::stable_sort(list.begin(), list.end(), [](const StationAwardRemoteVo& a, const StationAwardRemoteVo& b) {
        return a.getStationId() < b.getStationId();
    });
    // The new list must be in place before the count is set, because entering rows read mList.
    mList = std::move(list);
    mGvStation->setItemCount(mList.size());
    mGvStation->reloadData();
}

void CampLandStationAwardView::onGridAwardItemEnterHandler(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0 || size_t(e.index) >= mList.size()) {
        return;
    }
    const StationAwardRemoteVo& award = mList[size_t(e.index)];
    e.item->setVisible(true);
    e.item->seek<engine::Label>("labName")->setText(award.getStationName());
    e.item->seek<engine::Label>("labValue")->setText(std::to_string(award.getProcess()));
    e.item->seek<engine::Label>("labRank")->setText(std::to_string(award.getRank()));
    const auto& items = award.getAwardList();
    for (size_t i = 0; i < kSlots; ++i) {
        auto slot = e.item->seekByName(kSlotNames[i]);
        // A reused row may still hold items of another station: with two awards, slots 0 and 1 are
        // filled and slot 2 is given back.
        if (i >= items.size()) {
            CampLandProfitUtil::releaseItem(slot);
            continue;
        }
        CampLandProfitUtil::showItem(slot, items[i].tid, items[i].count);
        PropsGrid::getItem(slot).setOrder(kItemOrder);
    }
    mTaps.bind(e.item, size_t(e.index), {"btnAward"}, [this](size_t index) { onClaim(index); });
}

void CampLandStationAwardView::onGridAwardItemLeaveHandler(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    releaseSlots(*e.item);
    mTaps.leave(e.item.get());
}

void CampLandStationAwardView::onClaim(size_t index) {
    // The tap carries a row index, and the list may have become shorter since the row was bound.
    if (index < mList.size()) {
        land().dispatchEvent(E::GET_AWARD_STATION_COMPLETE, mList[index].getStationId());
    }
}
