/*
 * Opens the small live map as a child view, points it at the current scene and refreshes the
 * coordinate label on a repeating timer. Activation calls showMap, which creates the child once
 * and lets setMapId hand it the scene id, update the name and restart the timer. Entering a scene
 * runs setMapId again, while leaving one stops the timer and keeps the child. A null mMap and a
 * zero mPosTimer mean that nothing is held.
 */
#include "game/mainui/view/sub/RadarView.h"

#include <cmath>
#include <string>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/debug/model/DebugManager.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/miniMap/MiniMapEvents.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/miniMap/view/MiniMapSceneInfoRadarView.h"
#include "game/role/RoleProxy.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"

namespace {
bool isGm() { return app().modules().get<DebugManager>().isGm; }
// Floor keeps negative coordinates consistent: -0.5 gives -1, where a plain cast would give 0.
std::string whole(double v) { return std::to_string(static_cast<int64_t>(std::floor(v))); }
} // namespace

void RadarView::configUI() { getWidget("mapArea")->setParam("scale_disabled", int64_t{1}); }

void RadarView::active(const ViewArgs& args) {
    View::active(args);
    app().modules().get<MiniMapManager>().parseSceneMapConfig();
    showMap();
    auto pos = getWidget("labMapPos");
    // The label starts hidden and is shown only for GMs, so other players have nothing to tap.
    pos->setVisible(false);
    if (isGm()) {
        pos->setVisible(true);
    }
}

bool RadarView::deactive() {
    const bool done = View::deactive();
    hideMap();
    stopTimer();
    return done;
}

void RadarView::dtor() {
    stopTimer();
    View::dtor();
}

void RadarView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&RadarView::onClickBgHandler>(getWidget("mapArea"), engine::WidgetEvents::Clicked);
    bindEvent<&RadarView::onClickMapNameHandler>(getWidget("labMapName"), engine::WidgetEvents::Clicked);
    bindEvent<&RadarView::onClickMapPosHandler>(getWidget("labMapPos"), engine::WidgetEvents::Clicked);
}

void RadarView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&RadarView::onEnterWorldCompServerHanlder>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&RadarView::onLeaveSceneHandle>(Event::LEAVE_SCENE);
}

void RadarView::showMap() {
    auto area = getWidget("mapArea");
    if (!mMap) {
        mMap = app().game().ui().open<MiniMapSceneInfoRadarView>(this, MiniMapSceneInfoBaseView::argsOf(*area));
        // Runs only when the child has just been opened; showing an existing map again leaves its
        // scene id alone.
        setMapId();
    }
    if (mMap) {
        mMap->setOrder(getWidget("radarArea")->getOrder() - 1);
    }
}

void RadarView::hideMap() {
    if (mMap) {
        mMap->close();
        mMap = nullptr;
    }
}

void RadarView::setMapId() {
    const int64_t scene = app().modules().get<SceneManager>().curSceneTid();
    // With scene id 0 the map and the name stay as they are, but the timer below still starts.
    if (scene != 0 && mMap) {
        mMap->setMapId(scene);
        updateMapName();
    }
    onPosChangeHander();
    // Each scene entry comes through here, so the old timer goes first; otherwise two would run.
    stopTimer();
    mPosTimer = app().game().timer().addTimer(
        kPosPeriod, [](RadarView& self) { self.onPosChangeHander(); }, this);
}

void RadarView::updateMapName() {
    getWidget<engine::Label>("labMapName")->setText(app().modules().get<SceneManager>().curSceneData().getName());
}

void RadarView::onPosChangeHander() {
    // The timer runs for everyone; without GM rights a tick ends here.
    if (!isGm()) {
        return;
    }
    const engine::Vector3 p = app().modules().get<RoleProxy>().getPosition3D();
    getWidget<engine::Label>("labMapPos")->setText("（" + whole(p.x) + ", " + whole(p.y) + ", " + whole(p.z) + "）");
}

void RadarView::stopTimer() {
    if (mPosTimer != 0) {
        app().game().timer().killTimer(mPosTimer);
        mPosTimer = 0;
    }
}

void RadarView::onClickBgHandler() {
    // The time-dreamland dungeon shows its own window in place of the scene map.
    if (app().modules().get<DupTypeManager>().isInTimeDreamlanDup()) {
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::TimeDreamlandDup);
        return;
    }
    app().globalEvents().dispatchEvent(Event::OPEN_SCENE_MAP_VIEW, std::optional<int64_t>{});
}

void RadarView::onClickMapPosHandler() {
    auto pos = getWidget("labMapPos");
    // Toggles opacity and leaves visibility alone, so a second tap can bring the text back.
    pos->setOpacity(pos->getOpacity() == 0 ? 1 : 0);
}
