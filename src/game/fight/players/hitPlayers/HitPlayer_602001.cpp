/*
 * Sends a shot to each struck actor that has a record in the scene and runs the standard hit when
 * one arrives. An entry whose tower, fire node or active target is missing gets its hit at once.
 */
#include "game/fight/players/hitPlayers/HitPlayer_602001.h"

#include "engine/scene/Node.h"
#include "game/effect/MoveEffect.h"
#include "game/scene/BornNodeConst.h"

void HitPlayer_602001::showEffect() {
    if (!mVo) {
        return;
    }
    // Kept locally, as an immediate hit inside the loop can start the reset while hurtList is
    // still being walked.
    const Record record = mVo;
    SceneManager& scene = ctx().modules().get<SceneManager>();
    bool shown = false;
    for (const FightHurtVo& entry : record->hurtList) {
        if (!scene.getLivethingVoByID(entry.id, entry.type)) {
            continue;
        }
        shown = true;
        Livething* target = scene.getLivethingByID(entry.id, entry.type);
        Livething* tower = activeCaster();
        const std::shared_ptr<engine::Node> from =
            tower && target && target->isActived() ? tower->getNodeByName(BornNodeConst::FIRE_NODE) : nullptr;
        flyOrNow(
            mFlyEffectId, from != nullptr,
            [&](const EffectHandle<MoveEffect>& shot, OwnerCallBack arrival) {
                shot.play(from->getWorldPosition(), *target, kFlySpeed, std::nullopt, std::nullopt, arrival,
                          kStopAfter);
            },
            [this] {
                // A shot landing after the play has ended shows nothing.
                if (isPlaying()) {
                    showHit();
                }
            });
    }
    // Nobody to shoot at: the standard hit still ends in the reset, so the player does not
    // stay out of its pool.
    if (!shown) {
        showHit();
    }
}
