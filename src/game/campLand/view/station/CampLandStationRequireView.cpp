/*
 * Lists the stations of the model's attack list with their names and states, and leads the map to
 * the one tapped. No copy is kept here: the list is read from the model again for every row and
 * every tap, so both check their index against its present length.
 */
#include "game/campLand/view/station/CampLandStationRequireView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/campLand/view/station/CampLandStationView.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;
} // namespace

void CampLandStationRequireView::configUI() {
    View::configUI();
    mGvAccess = getWidget<engine::GridView>("gvAccess");
    // Only entering is handled: a row holds labels and a tap, and no item cells that would have to
    // be given back.
    mEnter = mGvAccess->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
}

void CampLandStationRequireView::active(const ViewArgs& args) {
    View::active(args);
    updateList();
}

bool CampLandStationRequireView::deactive() { return View::deactive(); }

void CampLandStationRequireView::updateList() {
    mGvAccess->setItemCount(land().getATKList().size());
    mGvAccess->reloadData();
}

void CampLandStationRequireView::onItemEnter(const engine::WidgetEvent& e) {
    const auto& list = land().getATKList();
    if (!e.item || e.index < 0 || size_t(e.index) >= list.size()) {
        return;
    }
    const CampLandManager::AtkEntry& entry = list[size_t(e.index)];
    const StationVo* station = land().getStationVo(entry.stationId);
    e.item->setVisible(true);
    // An id without a row shows no name; its state still shows.
    e.item->seek<engine::Label>("labName")->setText(station ? std::string(station->getName()) : std::string());
    // Any state other than 0 counts as taken and picks both the text and the colour.
    const bool taken = entry.state != 0;
    auto state = e.item->seek<engine::Label>("labState");
    state->setText(LanguageUtil::getLanguage(taken ? kTakenText : kUntakenText));
    state->setTextColor(Color::convertToColor(taken ? CampLandStationView::kGreen : CampLandStationView::kRed));
    mTaps.bind(e.item, size_t(e.index), {"jumpArea"}, [this](size_t index) { onRowTap(index); });
}

void CampLandStationRequireView::onRowTap(size_t index) {
    const auto& list = land().getATKList();
    if (index >= list.size()) {
        return;
    }
    // Copied out first, since list refers to the model's own data and the steps below run other
    // code.
    const int64_t stationId = list[index].stationId;
    UI& ui = app().game().ui();
    // The station window is closed before the map is told to move, so that it does not stay open
    // over the target; this view closes last.
    if (ui.isOpened(kStationView)) {
        ui.close(kStationView);
    }
    land().dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{stationId, true});
    close();
}
