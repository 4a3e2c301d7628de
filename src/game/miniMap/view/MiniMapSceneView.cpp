#include "game/miniMap/view/MiniMapSceneView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/guide/GuideEvents.h"
#include "game/miniMap/view/MiniMapSceneInfoSceneView.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"

namespace {
AppContext& app() { return AppContext::current(); }
SceneManager& scenes() { return app().modules().get<SceneManager>(); }
} // namespace

void MiniMapSceneView::configUI() { getWidget("btnJumpWorld")->setParam("scale_disabled", int64_t{1}); }

void MiniMapSceneView::active(const ViewArgs& args) {
    View::active(args);
    auto area = getWidget("mapArea");
    mMap = app().game().ui().open<MiniMapSceneInfoSceneView>(this, MiniMapSceneInfoBaseView::argsOf(*area));
    if (mMap) {
        mMap->setOrder(area->getOrder());
    }
}

bool MiniMapSceneView::deactive() {
    const bool done = View::deactive();
    if (mMap) {
        mMap->close();
        mMap = nullptr;
    }
    mSceneId.reset();
    return done;
}

void MiniMapSceneView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&MiniMapSceneView::close>(getWidget("btnClose"), engine::WidgetEvents::Clicked);
    bindEvent<&MiniMapSceneView::onClickJumpWorldHandler>(getWidget("btnJumpWorld"), engine::WidgetEvents::Clicked);
}

void MiniMapSceneView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&MiniMapSceneView::onEnterSceneSuccessHanlder>(Event::ENTER_SCENE_SUCCESS);
}

void MiniMapSceneView::setMapId(int64_t sceneId) {
    mSceneId = sceneId;
    mIsShowCurMap = sceneId == scenes().curSceneTid();
    std::string name;
    if (mIsShowCurMap) {
        name = scenes().curSceneData().getName();
    } else if (const auto* row = scenes().getSceneConfigDataByTid(sceneId)) {
        name = row->name;
    }
    getWidget<engine::Label>("labName")->setText(name);
    if (mMap) {
        mMap->setMapId(sceneId);
    }
}

void MiniMapSceneView::onEnterSceneSuccessHanlder() {
    if (mIsShowCurMap) {
        setMapId(scenes().curSceneTid());
    }
}

void MiniMapSceneView::onClickJumpWorldHandler() { app().globalEvents().dispatchEvent(Event::OPEN_WORLD_MAP_VIEW); }
