/*
 * Handles the hurt list target by target: the texts need only the value object, while the effect
 * and the knock-back need the actor. startReset() is reached also without a record or with an
 * empty list.
 */
#include "game/fight/players/hitPlayers/HitPlayer_90200.h"

void HitPlayer_90200::showHit() {
    if (mVo) {
        // The record stays the player's while it shows.
        const Record record = mVo;
        SceneManager& scene = ctx().modules().get<SceneManager>();
        for (FightHurtVo& entry : record->hurtList) {
            if (LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type)) {
                prepareShowHurt(entry, *vo);
            }
            Livething* actor = scene.getLivethingByID(entry.id, entry.type);
            if (!actor) {
                continue;
            }
            playHitEffect(record, mSkillEffectRequestVo, actor);
            knockBack(actor, entry);
        }
    }
    startReset();
}
