/*
 * Replaces the parent's hit and ground effects with one impact in the scene, turned from the
 * target toward the caster's point. The id passed in is ignored in favour of mHitEffectId2.
 */
#include "game/fight/players/hitPlayers/HitPlayer_1032.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "game/effect/FightEffect.h"
#include "game/scene/BornNodeConst.h"

void HitPlayer_1032::playHitEffect(const Record& record, const Request& request, Livething* target,
                                   std::optional<int64_t> /*effectId*/) {
    if (!target || !target->isActived() || !record) {
        return;
    }
    std::shared_ptr<engine::Node> node = target->getNodeByName(BornNodeConst::HIT_NODE);
    if (!node) {
        // Without a hit node the bosom node serves; with neither, nothing is shown.
        node = target->getBosomNode();
    }
    if (!node) {
        return;
    }
    const engine::Vector3 at = node->getWorldPosition();
    const engine::Vector3 toward =
        FightPlayerKit::casterPoint(*record, target->getPosition().y) - target->getPosition();
    const double len = std::sqrt(toward.x * toward.x + toward.y * toward.y + toward.z * toward.z);
    // A caster on the target's own point: the effect keeps the way it was made.
    std::optional<engine::Vector3> direction;
    // A zero length would divide by zero; an offset of (3, 0, 4) has length 5 and gives (0.6, 0,
    // 0.8).
    if (len > 0) {
        direction = engine::Vector3{toward.x / len, toward.y / len, toward.z / len};
    }
    FightPlayerKit::playAt(ctx(), request, mHitEffectId2, at, direction, getEffectScale(target));
}
