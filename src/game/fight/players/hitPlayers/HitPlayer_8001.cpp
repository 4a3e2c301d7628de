/*
 * Replaces the standard hit: one effect at the aim point, then damage, knock-back and flash over
 * the hurt list, then the reset. Damage depends on the entry's record in the scene and the other
 * two on an active actor, so a target without an actor can still show its damage.
 */
#include "game/fight/players/hitPlayers/HitPlayer_8001.h"

#include "game/effect/FightEffect.h"
#include "game/fight/consts/FightConsts.h"

void HitPlayer_8001::showHit() {
    if (mVo) {
        // The record stays the player's while it shows.
        const Record record = mVo;
        if (const std::shared_ptr<engine::Node> root = FightPlayerKit::sceneRoot(ctx())) {
            EffectHandle<FightEffect> shatter =
                ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, kShatterEffect, root);
            if (shatter) {
                // Under the root its own space is the scene's; started again where it now stands.
                shatter.setPosition(FightPlayerKit::aimPoint(ctx(), *record));
                shatter.play();
            }
        }
        SceneManager& scene = ctx().modules().get<SceneManager>();
        for (FightHurtVo& entry : record->hurtList) {
            if (LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type)) {
                prepareShowHurt(entry, *vo);
            }
            Livething* actor = scene.getLivethingByID(entry.id, entry.type);
            if (!actor || !actor->isActived()) {
                continue;
            }
            knockBack(actor, entry);
            // Other kinds of actor are knocked back without the flash.
            if (actor->isRole() || actor->isMonster()) {
                actor->playHitEffect(FightConsts::HitEffectType::Hit);
            }
        }
    }
    // Outside the check on mVo, so a play without a record ends too.
    startReset();
}
