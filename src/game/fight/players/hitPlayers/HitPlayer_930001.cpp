#include "game/fight/players/hitPlayers/HitPlayer_930001.h"

#include "game/effect/FightEffect.h"

void HitPlayer_930001::execute() {
    HitPlayer_900001::execute();
    stopEffectOwn();
    if (!mVo) {
        return;
    }
    const engine::Vector3 point = FightPlayerKit::aimPoint(ctx(), *mVo);
    // An invalidated run keeps what it holds until its reset, which stops it.
    whilePlaying(kGroundAtMs, [this, point] {
        mDownEffect = FightPlayerKit::playOnGround(ctx(), mSkillEffectRequestVo, mHitEffectId, point);
        if (mDownEffect) {
            whilePlaying(kGroundForMs, [this] { stopEffectOwn(); });
        }
    });
}

void HitPlayer_930001::stopEffectOwn() {
    mDownEffect.stop();
    mDownEffect.reset();
}
