/*
 * Connects global events to the map windows and to MiniMapManager. Open requests bring up the
 * scene or world map, task events pass through to the manager, and entering a scene closes the
 * world map. The controller's handlers keep no state of their own; the current map id and task
 * data are handed to the manager.
 */
#include "game/miniMap/MiniMapController.h"

#include <vector>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/guide/GuideEvents.h"
#include "game/miniMap/MiniMapEvents.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/miniMap/view/MiniMapSceneView.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/task/TaskEvents.h"

void MiniMapController::listNotification() {
    addGlobalEventHandler<&MiniMapController::onOpenSceneMapViewHandler>(Event::OPEN_SCENE_MAP_VIEW);
    addGlobalEventHandler<&MiniMapController::onOpenWorldMapViewHandler>(Event::OPEN_WORLD_MAP_VIEW);
    addGlobalEventHandler<&MiniMapController::onUpdateTaskPathHandler>(Event::OPEN_SCENE_MAP_VIEW_TASK);
    addGlobalEventHandler<&MiniMapController::onUpdateTaskHanlder>(Event::TASK_LIST_CHANGE);
    // Shares the handler with the list change, as both events call for the same refresh of the
    // task icons.
    addGlobalEventHandler<&MiniMapController::onUpdateTaskHanlder>(Event::TASK_UPDATE);
    addGlobalEventHandler<&MiniMapController::onEnterSceneSuccessHandler>(Event::ENTER_SCENE_SUCCESS);
}

void MiniMapController::onEnterSceneSuccessHandler() { ctx().game().ui().close(kWorldView); }

void MiniMapController::onOpenSceneMapViewHandler(const std::optional<int64_t>& sceneId) {
    // A request without an id means the scene the player is in now.
    const int64_t id = sceneId.value_or(ctx().modules().get<SceneManager>().curSceneTid());
    auto* view = dynamic_cast<MiniMapSceneView*>(ctx().game().ui().open(kSceneView));
    ctx().modules().get<MiniMapManager>().setNowMapTid(id);
    // The manager has the id before the view is told, and receives it even when open yields no
    // scene view.
    if (view) {
        view->setMapId(id);
    }
}

void MiniMapController::onOpenWorldMapViewHandler() { ctx().game().ui().open(kWorldView); }

void MiniMapController::onUpdateTaskPathHandler(const TaskVo& task) {
    // Only hands the task to the manager; no window is opened here.
    ctx().modules().get<MiniMapManager>().setTaskInfo(task);
}

void MiniMapController::onUpdateTaskHanlder() { ctx().modules().get<MiniMapManager>().updateTaskIconData(); }
