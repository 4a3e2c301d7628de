/*
 * Once the attack is shown, two timers run side by side: one plays the ground effect if the scene
 * still matches the cast, the other starts the reset.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_9581.h"

#include "game/fight/players/attackPlayers/MonsterGroundEffect.h"

void AttackPlayer_9581::afterAttackShown() {
    mCastClearCount = ctx().modules().get<FightEffectManager>().getClearCount();
    mCastSceneTid = ctx().modules().get<SceneManager>().curSceneTid();
    setTimeOut(
        [this] {
            if (ctx().modules().get<FightEffectManager>().getClearCount() == mCastClearCount &&
                ctx().modules().get<SceneManager>().curSceneTid() == mCastSceneTid) {
                playHitEffect();
            }
        },
        kGroundDelayMs);
    // Counted from the same moment as the ground effect, so 8 s after it.
    setTimeOut([this] { startReset(); }, kResetDelayMs);
}

void AttackPlayer_9581::playHitEffect() {
    MonsterGroundEffect::play(ctx(), mSkillEffectRequestVo, kGroundEffectId, mSkillPos);
}
