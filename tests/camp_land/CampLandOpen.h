#pragma once
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/event/Event.h"
#include "support/client/ClientFixture.h"

namespace camptest {

struct CampLandOpening {
    // Opened to show one station (back from a territory dungeon, a station-taken window, a link).
    bool isDup = false;
    // Runs the frames of the map's first build and the frame's progress slide.
    bool settle = true;
};

// Opens the territory as the game does: its link raises CAMP_OPEN_LAND_VIEW, the controller
// opens the map, and the map opens the frame, the chat strip and the mini map over itself. The
// map is positioned and built only when the own faction's record has arrived before. Answers
// the map, null when it did not open.
inline CampLandMapView* openCampLand(ClientFixture& t, CampLandOpening how = {}) {
    // The function link raises it without parameters; the way back from a station with isDup.
    DynValue params;
    if (how.isDup) {
        TablePtr table = DynTable::make();
        table->set("isDup", true);
        params = DynValue(table);
    }
    t.bus().dispatchEvent(Event::CAMP_OPEN_LAND_VIEW, params);
    if (how.settle) {
        // Nine frames build the first square; the progress panel slides in for 0.2 s.
        t.frames(12);
        t.advance(0.5);
    }
    return t.ui().getView<CampLandMapView>(CampLandMapView::kModuleName);
}

} // namespace camptest
