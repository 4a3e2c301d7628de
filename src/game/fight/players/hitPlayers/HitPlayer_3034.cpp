/*
 * Plays the area effect for a blank shot on the main target's body node. The record must name the
 * target by both id and type, and the target must be active; otherwise nothing shows.
 */
#include "game/fight/players/hitPlayers/HitPlayer_3034.h"

#include "game/effect/FightEffect.h"

HitPlayer_3034::HitPlayer_3034(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = false;
    mGroupEffectId = 1226;
}

void HitPlayer_3034::fireBlankShot() {
    if (!mVo || mGroupEffectId <= 0 || !mVo->targetID || !mVo->targetType) {
        return;
    }
    Livething* main = ctx().modules().get<SceneManager>().getLivethingByID(*mVo->targetID, *mVo->targetType);
    if (main && main->isActived()) {
        ctx()
            .modules()
            .get<FightEffectManager>()
            .playEffect(mSkillEffectRequestVo, mGroupEffectId, main->getBodyNode())
            .setInheritRotation(false);
    }
}
