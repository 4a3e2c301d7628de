/*
 * Reads the UI system's current camera from the renderer and sets cameras through Game; mTaken
 * tells a first take, which remembers, from a repeated one, which must not remember the stage's
 * own camera.
 */
#include "game/common/view3D/UICameraTakeOver.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

void UICameraTakeOver::take(AppContext& ctx, const engine::Camera::Ptr& camera) {
    if (!mTaken) {
        mRemembered = ctx.engine().renderer().getUICamera();
        mTaken = true;
    }
    ctx.game().setUISystemCamera(camera);
}

void UICameraTakeOver::giveBack(AppContext& ctx) {
    if (!mTaken) {
        return;
    }
    mTaken = false;
    if (engine::Camera::Ptr remembered = mRemembered.lock()) {
        ctx.game().setUISystemCamera(remembered);
    }
    mRemembered.reset();
}
