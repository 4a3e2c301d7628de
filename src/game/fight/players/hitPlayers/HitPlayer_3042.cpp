/*
 * Shows one effect at the feet of the record's main target and then runs the standard hits, either
 * at once or after the play-effect delay. A missing record, target or foot node skips the feet
 * effect but not the hits, so showHit still runs.
 */
#include "game/fight/players/hitPlayers/HitPlayer_3042.h"

#include "game/effect/FightEffect.h"

HitPlayer_3042::HitPlayer_3042(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = true;
    mHitEffectId = 1213;
}

void HitPlayer_3042::execute() {
    const int64_t delay = getPlayEffectDelay();
    if (delay <= 0) {
        showEffect();
        return;
    }
    whileHeld(static_cast<double>(delay), [this] {
        // The play may have ended during the wait, and then nothing shows.
        if (isPlaying()) {
            showEffect();
        }
    });
}

void HitPlayer_3042::showEffect() {
    Livething* main = nullptr;
    if (mVo && mVo->targetID.value_or(0) != 0 && mVo->targetType.value_or(LivethingType{}) != 0) {
        main = ctx().modules().get<SceneManager>().getLivethingByID(*mVo->targetID, *mVo->targetType);
    }
    if (main && main->isActived() && main->getFootNode()) {
        EffectHandle<FightEffect> feet = FightPlayerKit::playUnder(ctx(), mSkillEffectRequestVo, mHitEffectId,
                                                                   main->getFootNode(), getEffectScale(main));
        feet.setInheritRotation(false);
    }
    showHit();
}
