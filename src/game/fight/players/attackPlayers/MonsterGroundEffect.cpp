/*
 * Plays an effect under the scene root and then sets it down on the ground below a given point.
 * The caller gets the effect's handle, which is empty when there is no scene root.
 */
#include "game/fight/players/attackPlayers/MonsterGroundEffect.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/effect/FightEffect.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/players/FightPlayerKit.h"
#include "game/scene/SceneUtil.h"

namespace MonsterGroundEffect {

EffectHandle<FightEffect> play(AppContext& ctx, const std::shared_ptr<SkillEffectRequestVo>& request,
                               int64_t effectId, const engine::Vector3& point) {
    std::shared_ptr<engine::Node> root = FightPlayerKit::sceneRoot(ctx);
    if (!root) {
        return {};
    }
    EffectHandle<FightEffect> effect = ctx.modules().get<FightEffectManager>().playEffect(request, effectId, root);
    if (effect) {
        engine::Vector3 ground = point;
        // Only x and z of the point count; its own height is replaced.
        ground.y = SceneUtil::getSceneHeight(ctx, point.x, point.z);
        effect.setWorldPosition(ground);
    }
    return effect;
}

} // namespace MonsterGroundEffect
