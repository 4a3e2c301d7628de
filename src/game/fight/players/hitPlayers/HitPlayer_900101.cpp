/*
 * Sends a ball to each hurt entry whose value object the scene still holds, and shows the hit on
 * arrival. getHitEffectId() also sets mFlyEffectId, so canFly() works with the choice it left. A
 * target is checked once before the delay in execute() and again after it in ballTo().
 */
#include "game/fight/players/hitPlayers/HitPlayer_900101.h"

#include "engine/scene/Node.h"
#include "game/effect/MoveEffect.h"

int64_t HitPlayer_900101::getHitEffectId() {
    // Chosen anew on every play: a pooled player keeps no ball of an earlier cast.
    if (mAttacker.get()) {
        mFlyEffectId = kBallEffect;
        return kBallHitEffect;
    }
    mFlyEffectId = 0;
    return 0;
}

bool HitPlayer_900101::canFly(Livething* target) const {
    return target && target->isActived() && activeCaster() && mFlyEffectId > 0;
}

void HitPlayer_900101::execute() {
    if (!mVo) {
        startReset();
        return;
    }
    // The record stays the player's while the balls leave.
    const Record record = mVo;
    SceneManager& scene = ctx().modules().get<SceneManager>();
    bool any = false;
    for (const FightHurtVo& entry : record->hurtList) {
        if (!scene.getLivethingVoByID(entry.id, entry.type)) {
            continue;
        }
        any = true;
        if (!canFly(scene.getLivethingByID(entry.id, entry.type))) {
            showHit();
            continue;
        }
        // Only id and type are captured, because the actor may leave the scene during the delay;
        // ballTo() looks it up again.
        whilePlaying(getPlayEffectDelay(), [this, id = entry.id, type = entry.type] { ballTo(id, type); });
    }
    // Nothing was shown or scheduled for any entry, so the reset has to be started here.
    if (!any) {
        startReset();
    }
}

void HitPlayer_900101::ballTo(int64_t targetId, LivethingConst::LivethingType targetType) {
    Livething* target = ctx().modules().get<SceneManager>().getLivethingByID(targetId, targetType);
    Livething* caster = activeCaster();
    // canFly() also requires an active caster, so the caster is dereferenced only when there is
    // one.
    const std::shared_ptr<engine::Node> fire = canFly(target) ? fireNodeOf(*caster) : nullptr;
    flyOrNow(
        mFlyEffectId, fire != nullptr,
        [&](const EffectHandle<MoveEffect>& ball, OwnerCallBack arrival) {
            ball.play(fire->getWorldPosition(), *target, mFlySpeed, std::nullopt, std::nullopt, std::move(arrival));
        },
        // The ball is removed as it arrives.
        [this] {
            if (isPlaying()) {
                showHit();
            }
        });
}
