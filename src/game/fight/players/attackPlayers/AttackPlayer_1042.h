#pragma once
#include <cstdint>

#include "game/effect/EffectHandle.h"
#include "game/fight/players/FightPlayerKit.h"

class FightEffect;

// The jump slash: a take-off effect where the caster stands, a jump to the move point with the
// blade effect at its feet and the smash held where it lands; on landing the own role asks for
// the second settlement. The own role's death ends the play.
class AttackPlayer_1042 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_1042, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_1042(AppContext& ctx);
    ~AttackPlayer_1042() override;

    void playAttackAction() override;
    void playAttackEffect() override;
    void playAttackEffectNext(bool isBroken);
    void calcSkill() override;
    void playSceneEffect();
    // Stops and drops the held landing effect; not part of the reset: the smash outlives the play.
    void stopEffect();

protected:
    void resetOwn() override;

    int64_t mEffectGroudId = 1054;
    int64_t mEffectGroudUpId = 1062;
    int64_t mEffectHitGroudId = 1051;
    EffectHandle<FightEffect> mDownEffect;

private:
    void onRoleDeadHander();
    bool mListenRoleDead = false;
};
