/*
 * Adds two things to the base hit: a screen shake for the own role as the hit shows, and a ground
 * effect at the feet of each target whose hit effect is played.
 */
#include "game/fight/players/hitPlayers/HitPlayer_1031.h"

#include "game/effect/FightEffect.h"
#include "game/fight/utils/FightHurtTypeUtil.h"

void HitPlayer_1031::showHit() {
    // The record stays the player's while it shows.
    const Record record = mVo;
    Base::showHit();
    Livething* caster = activeCaster();
    if (!record || !caster || !caster->isRole()) {
        return;
    }
    const FightHurtTypeUtil& types = ctx().modules().get<FightHurtTypeUtil>();
    for (const FightHurtVo& entry : record->hurtList) {
        for (const Result& r : entry.hurt_result_list) {
            if (r && types.isDeductHPType(r->type)) {
                caster->shakeScreen(kShakeId, caster->getID(), caster->getType());
                // One shake per entry: three damaging results on one target shake once, two
                // damaged targets shake twice.
                break;
            }
        }
    }
}

void HitPlayer_1031::playHitEffect(const Record& record, const Request& request, Livething* target,
                                   std::optional<int64_t> effectId) {
    Base::playHitEffect(record, request, target, effectId);
    // An id of 0 turns the ground effect off.
    if (mHitGroudId > 0) {
        playSceneEffect(target);
    }
}

void HitPlayer_1031::playSceneEffect(Livething* target) {
    if (!target || !target->isActived()) {
        return;
    }
    FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, mHitGroudId, target->getPosition(), std::nullopt, 1.0);
}
