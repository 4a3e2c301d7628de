/*
 * Spreads a target's results over time and shows each one when its first bullet arrives.
 * prepareShowHurt schedules one showEffect per result, which asks getFireNodes for the launch
 * points and starts a bullet from each through flyOrNow; whichever arrival comes first calls
 * showResultNow. If the target, hit node, fire nodes or projectile id is missing, the result shows
 * without a bullet.
 */
#include "game/fight/players/hitPlayers/HitPlayer_602017.h"

#include "engine/scene/Node.h"
#include "game/effect/MoveEffect.h"
#include "game/skill/model/SkillManager.h"

void HitPlayer_602017::prepareShowHurt(FightHurtVo& entry, LivethingVo& /*targetVo*/) {
    for (size_t k = 0; k < entry.hurt_result_list.size(); ++k) {
        // Results 0, 1 and 2 start at 0, 200 and 400 ms. The values are copied because the entry
        // may be gone when a later one runs.
        whileHeld(kStep * static_cast<double>(k),
                  [this, id = entry.id, type = entry.type, result = entry.hurt_result_list[k]] {
                      showEffect(id, type, result);
                  });
    }
}

std::vector<std::shared_ptr<engine::Node>> HitPlayer_602017::getFireNodes() {
    std::vector<std::shared_ptr<engine::Node>> out;
    Livething* a = activeCaster();
    if (!a || !a->getBodyNode()) {
        return out;
    }
    for (bool right : {true, false}) {
        if (std::shared_ptr<engine::Node> node = a->getFireNode(right)) {
            out.push_back(std::move(node));
        }
    }
    return out;
}

void HitPlayer_602017::showEffect(int64_t targetId, LivethingConst::LivethingType targetType, const Result& result) {
    Livething* target = ctx().modules().get<SceneManager>().getLivethingByID(targetId, targetType);
    const std::vector<std::shared_ptr<engine::Node>> nodes = getFireNodes();
    if (!target || !target->isActived() || nodes.empty() || mFlyEffectId == 0 ||
        !target->getHitNode(true, mAttackerIsUpHorse)) {
        showResultNow(targetId, targetType, result);
        return;
    }
    // Of two bullets the first to arrive shows the result.
    auto shown = std::make_shared<bool>(false);
    // Arcs need two points, so below i == 0 is the right one and the bullets bend to opposite
    // sides.
    const bool arcs = nodes.size() > 1;
    bool flew = false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const std::shared_ptr<engine::Node>& node = nodes[i];
        // The call runs for each node, whatever flew already holds.
        flew |= flyOrNow(
            mFlyEffectId, true,
            [&](const EffectHandle<MoveEffect>& bullet, OwnerCallBack arrival) {
                if (arcs) {
                    bullet.arc(node->getWorldPosition(), *target, kFlySpeed, kArcRadius, i == 0, arrival);
                } else {
                    bullet.play(node->getWorldPosition(), *target, kFlySpeed, std::nullopt, std::nullopt, arrival);
                }
            },
            [this, shown, targetId, targetType, result] {
                // The second bullet finds the flag set, so the result is not shown twice.
                if (*shown) {
                    return;
                }
                *shown = true;
                showResultNow(targetId, targetType, result);
            });
    }
    // One cast sound per result, however many bullets flew.
    if (flew) {
        playSkillAttackAudio();
    }
}

void HitPlayer_602017::playSkillAttackAudio() {
    Livething* a = activeCaster();
    const SkillBaseVo* base = ctx().modules().get<SkillManager>().getSkillBaseVoByTid(getSkillId().value_or(0));
    if (!a || !base) {
        return;
    }
    if (std::optional<std::string> name = FightPlayerKit::randomSound(ctx(), base->getAudioName())) {
        a->playAudioEffect(*name);
    }
}
