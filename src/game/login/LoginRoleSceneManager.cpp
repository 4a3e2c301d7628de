/*
 * Lends one preview stage and one scene to the role screens. showRoleStage prepares the scene
 * record, takes a hold on the stage and places it under the caller's widget;
 * destroyShowPlayerComponent gives one hold back. The scene is not tied to that count: it stays in
 * the record after the stage is gone, until clearCommonScene releases it.
 */
#include "game/login/LoginRoleSceneManager.h"

#include "core/utils/LogUtil.h"
#include "engine/render/EndlessScene.h"
#include "engine/render/StageScene.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/scene/URLManager.h"

LoginRoleSceneManager::~LoginRoleSceneManager() = default;

void LoginRoleSceneManager::initCommonScene(::CommonSceneData& sceneData, const Param& param) {
    View3DCreatePlayerModelComponent::initCommonScene(mCtx, sceneData, param);
}

View3DCreatePlayerModelComponent& LoginRoleSceneManager::createShowPlayerComponent(const Param& param) {
    if (!mStage) {
        log_warn("LoginRoleSceneManager createShowPlayerComponent");
        mStage = std::make_unique<View3DCreatePlayerModelComponent>(mCtx, param);
    }
    ++mCount;
    log_debug("createShowPlayerComponent--->>", mCount);
    return *mStage;
}

View3DCreatePlayerModelComponent& LoginRoleSceneManager::showRoleStage(const engine::Widget::Ptr& parent) {
    // clearCommonScene empties the record but leaves it in place, so the next call hands the same
    // record to initCommonScene again.
    if (!CommonSceneData) {
        CommonSceneData.emplace();
    }
    Param param;
    param.parent = parent;
    param.scene = URLManager::getMapResURL("empty");
    param.showRP = true;
    initCommonScene(*CommonSceneData, param);
    param.sceneData = &*CommonSceneData;
    param.delayReleaseScene = true;
    View3DCreatePlayerModelComponent& stage = createShowPlayerComponent(param);
    if (!stage.isActived()) {
        stage.active();
    }
    // An existing stage ignored param.parent above, so only this call moves it to the new screen.
    stage.addToParent(parent);
    return stage;
}

void LoginRoleSceneManager::destroyShowPlayerComponent() {
    // A release without a hold would leave the count below 0 and free a later holder early.
    if (mCount > 0) {
        --mCount;
    }
    // With two holders the first release takes the count from 2 to 1 and the stage stays; the
    // second reaches 0 and drops it.
    if (mCount == 0 && mStage) {
        mStage->leaveWeather();
        mStage->deactive();
        mStage.reset();
        log_warn("LoginRoleSceneManager destroyShowPlayerComponent");
    }
    log_debug("destroyShowPlayerComponent--->>", mCount);
}

void LoginRoleSceneManager::clearCommonScene() {
    if (!CommonSceneData || !CommonSceneData->scene) {
        return;
    }
    log_warn("LoginRoleSceneManager clearCommonScene");
    // Moving the pointer into a local empties the record first, yet keeps the scene alive through
    // the unloading below.
    std::shared_ptr<engine::Scene> scene = std::move(CommonSceneData->scene);
    CommonSceneData->scene.reset();
    if (std::shared_ptr<engine::EndlessSceneLoader> loader = engine::EndlessScene::loader(*scene)) {
        loader->unloadAllAreas();
        loader->clearAreas();
        loader->unloadScene();
        loader->detachScene();
    }
    // The resource it was built from goes the same way; a stage still showing the scene keeps
    // the scene object itself.
    View3DStage::releaseScene(CommonSceneData->stageScene);
}
