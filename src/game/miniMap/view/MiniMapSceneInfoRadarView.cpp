#include "game/miniMap/view/MiniMapSceneInfoRadarView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/findPath/FindPathManager.h"

void MiniMapSceneInfoRadarView::active(const ViewArgs& args) {
    MiniMapSceneInfoBaseView::active(args);
    mLivethingArea->setVisible(false);
}

void MiniMapSceneInfoRadarView::bindAllEvents() {
    MiniMapSceneInfoBaseView::bindAllEvents();
    auto& path = AppContext::current().modules().get<FindPathManager>();
    using E = FindPathManager::LocalEvent;
    path.addEventListener<&MiniMapSceneInfoRadarView::onFindPointsChangeHandler>(E::FIND_PATH_POINTS_CHANGE, this);
    path.addEventListener<&MiniMapSceneInfoRadarView::onFindStateChangeHandler>(E::FIND_PATH_STATE_CHAGNE, this);
    path.addEventListener<&MiniMapSceneInfoRadarView::onMovePointComplateHandler>(E::MOVE_STEP_COMPLETE, this);
    mListening = true;
}

void MiniMapSceneInfoRadarView::unbindAllEvents() {
    MiniMapSceneInfoBaseView::unbindAllEvents();
    if (!mListening) {
        return;
    }
    mListening = false;
    // At shutdown the path finder may be gone already, its listeners with it.
    if (auto* path = AppContext::current().modules().find<FindPathManager>()) {
        using E = FindPathManager::LocalEvent;
        path->removeEventListener<&MiniMapSceneInfoRadarView::onFindPointsChangeHandler>(E::FIND_PATH_POINTS_CHANGE,
                                                                                        this);
        path->removeEventListener<&MiniMapSceneInfoRadarView::onFindStateChangeHandler>(E::FIND_PATH_STATE_CHAGNE,
                                                                                       this);
        path->removeEventListener<&MiniMapSceneInfoRadarView::onMovePointComplateHandler>(E::MOVE_STEP_COMPLETE,
                                                                                         this);
    }
}

void MiniMapSceneInfoRadarView::onFindStateChangeHandler() {
    if (!AppContext::current().modules().get<FindPathManager>().getIsAutoFindPath()) {
        checkFindState();
    }
}
