/*
 * Shows texts, push, hit effect and flash for each hurt entry, then starts the reset. The texts
 * need only the target's value object; the rest needs an active actor. moveTimeOf() gives
 * knockBack() its duration from the record's charge coordinates.
 */
#include "game/fight/players/hitPlayers/HitPlayer_91575.h"

#include <cmath>

#include "core/utils/MathUtil.h"
#include "game/fight/consts/FightConsts.h"
#include "game/scene/MoveConst.h"

int64_t HitPlayer_91575::moveTimeOf(const FightResultVo& record, int moveType) {
    if (moveType != MoveConst::ExMoveType::BePush) {
        return 0;
    }
    const engine::Vector3 from{record.attackX.value_or(0), 0, record.attackZ.value_or(0)};
    const engine::Vector3 to{record.attackToX.value_or(0), 0, record.attackToZ.value_or(0)};
    // Distance divided by speed gives seconds, and the factor 1000 turns them into milliseconds:
    // at a speed of 2,000, a charge of 500 would take 0.25 s, so 250. Missing coordinates count as
    // 0, and height is left out.
    return std::lround(ExtendMath::get_distance_by_two_point(from, to) / MoveConst::MOVE_SPEED_JUMP_CUT * 1000);
}

void HitPlayer_91575::showHit() {
    if (mVo) {
        // The record stays the player's while it shows.
        const Record record = mVo;
        SceneManager& scene = ctx().modules().get<SceneManager>();
        for (FightHurtVo& entry : record->hurtList) {
            LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type);
            if (vo) {
                prepareShowHurt(entry, *vo);
            }
            Livething* actor = scene.getLivethingByID(entry.id, entry.type);
            if (!actor || !actor->isActived()) {
                continue;
            }
            knockBack(actor, entry, moveTimeOf(*record, entry.move_type));
            if (mIsNeedPlayHitEffect) {
                playHitEffect(record, mSkillEffectRequestVo, actor);
            }
            if ((vo && vo->isRole()) || actor->isMonster()) {
                actor->playHitEffect(FightConsts::HitEffectType::Hit);
            }
        }
    }
    startReset();
}
