/*
 * Sets the rim colour at once and leaves a callback with the game's timer that clears it later.
 */
#include "game/scene/SceneEffectUtil.h"

#include <memory>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "engine/resource/Avatar.h"

namespace SceneEffectUtil {

void setTimeRimColor(AppContext& ctx, engine::Avatar& avatar, double seconds, engine::Color4F colour) {
    avatar.setRimColor(colour);
    // A weak pointer keeps the pending callback from prolonging the avatar's life;
    // `shared_from_this` needs an avatar owned by a `shared_ptr`.
    std::weak_ptr<engine::Avatar> weak = avatar.shared_from_this();
    Timer& timer = ctx.game().timer();
    timer.delayCallback(
        seconds,
        [weak, colour](Timer&) {
            // Only the colour this call set ends; another one set meanwhile stays.
            if (auto a = weak.lock(); a && a->getRimColor() == colour) {
                a->setRimColor(std::nullopt);
            }
        },
        &timer);
}

} // namespace SceneEffectUtil
