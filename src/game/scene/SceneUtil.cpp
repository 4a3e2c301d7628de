/*
 * Answers geometry questions from the current scene and main camera, giving 0 or none when these
 * are absent.
 */
#include "game/scene/SceneUtil.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameScene.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace SceneUtil {

double getSceneHeight(AppContext& ctx, double x, double z) {
    std::shared_ptr<engine::Scene> scene = ctx.game().getScene();
    return scene ? scene->getTerrain().getHeight(x, z) : 0;
}

std::optional<engine::Vector2> worldToScreenPoint(AppContext& ctx, const engine::Vector3& point) {
    const std::shared_ptr<engine::Camera>& camera = ctx.game().scene().getMainCamera();
    if (!camera) {
        return std::nullopt;
    }
    const engine::Vector3 view = camera->worldToView(point);
    // Tested before projecting, since only points with a positive view depth have a place on the
    // screen.
    if (view.z <= 0) {
        return std::nullopt;
    }
    // The camera's own projection, over the screen the viewport fills.
    const engine::Vector2 n = camera->viewToScreen(view);
    // The projection gives fractions of the screen: 0.5 across a width of 1280 is pixel 640.
    const engine::Size screen = ctx.game().getScreenSize();
    return engine::Vector2{n.x * screen.width, n.y * screen.height};
}

} // namespace SceneUtil
