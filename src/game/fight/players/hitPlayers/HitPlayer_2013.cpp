/*
 * Shows a normal shot's hit without a projectile: after a short wait each struck entry still known
 * to the scene triggers the hit, and the weapon record supplies the effect id.
 */
#include "game/fight/players/hitPlayers/HitPlayer_2013.h"

HitPlayer_2013::HitPlayer_2013(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = true;
    mHitEffectId = 32;
    mPlayHitAudio = false;
}

int64_t HitPlayer_2013::getHitEffectId() {
    const Livething* a = activeCaster();
    // With no record, caster or combo position the id is 0, not the constructor's 32.
    if (!mVo || !a || FightPlayerKit::normalIndex(ctx(), getSkillId().value_or(0), a) <= 0) {
        return 0;
    }
    const std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(mVo->weaponModelId.value_or(0));
    return weapon ? weapon->getHitEffectId() : 0;
}

void HitPlayer_2013::execute() {
    whileHeld(80, [this] {
        if (!isPlaying()) {
            return;
        }
        SceneManager& scene = ctx().modules().get<SceneManager>();
        // Each entry shows the whole hit again: a text already shown stays shown.
        const Record record = mVo;
        bool any = false;
        for (const FightHurtVo& entry : record->hurtList) {
            if (LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type)) {
                any = true;
                showEffect(*vo);
            }
        }
        // No target left in the scene, or an empty list: the hit is shown at once rather than
        // lost.
        if (!any) {
            showHit();
        }
    });
}

void HitPlayer_2013::showEffect(LivethingVo& targetVo) {
    // A target with data but no body in the scene skips the skill's delay.
    if (ctx().modules().get<SceneManager>().getLivethingByID(targetVo.getID(), targetVo.getType())) {
        showHitAfter(getPlayEffectDelay());
    } else {
        showHit();
    }
}
