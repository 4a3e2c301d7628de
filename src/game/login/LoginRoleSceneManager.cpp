#include "game/login/LoginRoleSceneManager.h"

#include "core/utils/LogUtil.h"
#include "engine/render/EndlessScene.h"

void LoginRoleSceneManager::clearCommonScene() {
    if (!CommonSceneData || !CommonSceneData->scene) {
        return;
    }
    log_warn("LoginRoleSceneManager clearCommonScene");
    std::shared_ptr<engine::Scene> scene = std::move(CommonSceneData->scene);
    CommonSceneData->scene.reset();
    if (std::shared_ptr<engine::EndlessSceneLoader> loader = engine::EndlessScene::loader(*scene)) {
        loader->unloadAllAreas();
        loader->clearAreas();
        loader->unloadScene();
        loader->detachScene();
    }
}
