/*
 * Limits the hit sound to one per display: showHit clears the mark before the base shows the hit,
 * and the first text able to sound takes it.
 */
#include "game/fight/players/hitPlayers/HitPlayer_1053.h"

#include "game/skill/model/SkillManager.h"

void HitPlayer_1053::showHit() {
    mHasPlayerHitAudio.clear();
    Base::showHit();
}

void HitPlayer_1053::playSkillHitAudio(Livething* target, bool /*isRight*/) {
    if (!target || !target->isActived() || mHasPlayerHitAudio.taken() || !mVo || mVo->hurtList.empty()) {
        return;
    }
    const SkillBaseVo* base = ctx().modules().get<SkillManager>().getSkillBaseVoByTid(getSkillId().value_or(0));
    if (!base) {
        return;
    }
    if (std::optional<std::string> name = FightPlayerKit::nthSound(base->getHitAudioName(), 1)) {
        // Taken only once a name is found.
        mHasPlayerHitAudio.take();
        target->playAudioEffect(*name);
    }
}
