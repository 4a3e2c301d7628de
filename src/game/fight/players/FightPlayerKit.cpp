/*
 * Gives the skill players helpers that keep no state of their own: they turn a fight record into
 * places, put effects there, and pick weapon entries and sounds. `playAt` and `playOnGround` hang
 * an effect on the scene root at a world point, `playAtNode` reads a node's place and goes through
 * `playAt`, and `playUnder` makes the effect a child of the node. Without a scene, node, effect id
 * or list entry the answer is an empty handle, null or none.
 */
#include "game/fight/players/FightPlayerKit.h"

#include "core/global/Game.h"
#include "core/global/GameScene.h"
#include "core/utils/StringUtil.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/base/FlyTextUtil.h"
#include "game/effect/FightEffect.h"
#include "game/scene/ModelManager.h"
#include "game/scene/SceneUtil.h"
#include "game/skill/model/SkillManager.h"

namespace FightPlayerKit {

engine::Vector3 groundPoint(AppContext& ctx, double x, double z) {
    return {x, SceneUtil::getSceneHeight(ctx, x, z), z};
}

engine::Vector3 aimPoint(AppContext& ctx, const FightResultVo& record) {
    // A missing coordinate counts as 0, so a record without a skill point lands on the ground at
    // the world origin.
    return groundPoint(ctx, record.targetX.value_or(0), record.targetZ.value_or(0));
}

engine::Vector3 casterPoint(const FightResultVo& record, double y) {
    return {record.attackX.value_or(0), y, record.attackZ.value_or(0)};
}

std::shared_ptr<engine::Node> sceneRoot(AppContext& ctx) {
    // Asked first, because the game is only reached for its scene once there is one.
    if (!ctx.hasGame()) {
        return nullptr;
    }
    const auto& scene = ctx.game().scene().getScene();
    return scene ? scene->getRoot() : nullptr;
}

EffectHandle<FightEffect> playAt(AppContext& ctx, const Request& request, int64_t effectId,
                                 const engine::Vector3& point, std::optional<engine::Vector3> direction, double scale,
                                 bool async) {
    const std::shared_ptr<engine::Node> root = sceneRoot(ctx);
    if (effectId <= 0 || !root) {
        return {};
    }
    EffectHandle<FightEffect> effect =
        ctx.modules().get<FightEffectManager>().playEffect(request, effectId, root, async);
    if (!effect) {
        return effect;
    }
    // With inheritance off, `scale` alone sizes the effect, whatever the scale of its parent.
    effect.setInheritScale(false);
    effect.setScale(scale);
    effect.setWorldPosition(point);
    // Without a direction the effect keeps the one it was made with.
    if (direction) {
        effect.setWorldDirection(*direction);
    }
    return effect;
}

void followWithEnd(const EffectHandle<FightEffect>& link, std::string_view end,
                   const std::shared_ptr<engine::Node>& node) {
    const std::shared_ptr<engine::Node> child = node ? link.getChild(end) : nullptr;
    if (child) {
        // Zeroed first, so that until the following starts the end rests at its parent's origin
        // and not at an old offset.
        child->setPosition({0, 0, 0});
        child->setAdopter(node);
    }
}

EffectHandle<FightEffect> playOnGround(AppContext& ctx, const Request& request, int64_t effectId,
                                       const engine::Vector3& point, bool async) {
    const std::shared_ptr<engine::Node> root = sceneRoot(ctx);
    if (effectId <= 0 || !root) {
        return {};
    }
    EffectHandle<FightEffect> effect =
        ctx.modules().get<FightEffectManager>().playEffect(request, effectId, root, async);
    // Only rotation is cut off here; unlike in `playAt`, the scale is still inherited.
    effect.setInheritRotation(false);
    effect.setWorldPosition(point);
    return effect;
}

EffectHandle<FightEffect> playAtNode(AppContext& ctx, const Request& request, int64_t effectId,
                                     const std::shared_ptr<engine::Node>& node, double scale,
                                     std::optional<engine::Vector3> direction, bool async) {
    if (!node) {
        return {};
    }
    // Position and direction are read once, at the start: the effect stays there when the node
    // moves on. Use `playUnder` for one that goes along with it.
    return playAt(ctx, request, effectId, node->getWorldPosition(), direction.value_or(node->getWorldDirection()),
                  scale, async);
}

EffectHandle<FightEffect> playUnder(AppContext& ctx, const Request& request, int64_t effectId,
                                    const std::shared_ptr<engine::Node>& node, double scale,
                                    const std::shared_ptr<engine::Node>& characterNode, bool async) {
    // The node itself is the parent, so no scene root is needed here.
    if (effectId <= 0 || !node) {
        return {};
    }
    EffectHandle<FightEffect> effect =
        ctx.modules().get<FightEffectManager>().playEffect(request, effectId, node, async);
    if (!effect) {
        return effect;
    }
    effect.setInheritScale(false);
    effect.setScale(scale);
    if (characterNode) {
        effect.setCharacterNode(characterNode);
    }
    return effect;
}

int normalIndex(AppContext& ctx, int64_t skillId, const Livething* caster) {
    // 0 also means "not in the combo", so callers cannot tell a missing caster from a skill
    // outside it.
    if (!caster) {
        return 0;
    }
    return ctx.modules().get<SkillManager>().getNormalSkillIndex(skillId, &caster->getVo());
}

std::optional<ModelVo> weaponRecord(int64_t weaponModelId) {
    return weaponModelId > 0 ? ModelManager::getWeaponModelVo(weaponModelId) : std::nullopt;
}

std::optional<int64_t> entryAt(const std::vector<int64_t>& list, int n) {
    // The test for n below 1 comes first, so a negative n never reaches the unsigned cast. With
    // three entries, n = 3 reads index 2 and n = 4 gives none.
    if (n < 1 || static_cast<size_t>(n) > list.size()) {
        return std::nullopt;
    }
    return list[static_cast<size_t>(n - 1)];
}

std::vector<std::string> soundNames(std::string_view names) { return ExtendString::splitstring(names, ","); }

std::optional<std::string> nthSound(std::string_view names, int n) {
    std::vector<std::string> list = soundNames(names);
    // Counted after `soundNames` has split the text, so dropped empty names take no position: in
    // "a,,b" the second name is "b".
    if (n < 1 || static_cast<size_t>(n) > list.size()) {
        return std::nullopt;
    }
    return list[static_cast<size_t>(n - 1)];
}

std::optional<std::string> randomSound(AppContext& ctx, std::string_view names) {
    std::vector<std::string> list = soundNames(names);
    // Leaves before the draw, whose range would otherwise be 1 to 0.
    if (list.empty()) {
        return std::nullopt;
    }
    // The draw is 1-based with both ends included: three names draw 1 to 3, which read indexes 0
    // to 2.
    const int64_t pick = ctx.modules().get<FlyTextUtil>().random(1, static_cast<int64_t>(list.size()));
    return list[static_cast<size_t>(pick - 1)];
}

} // namespace FightPlayerKit
