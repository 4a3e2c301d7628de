#pragma once
#include <memory>

#include "game/fight/players/FightPlayerKit.h"

class LivethingVo;

// The whirlwind: no attack action; the caster spins as long as its record is in the whirlwind
// state, and the own role may not attack (by hand or by auto-battle) meanwhile. The play ends
// when the state does, or by the base's reset timer at the latest; the locks go with it.
class AttackPlayer_1052 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_1052, PlayerKit<BaseAttackPlayer>);
    using Base::Base;

    void playAttackAction() override;

protected:
    void resetOwn() override;

private:
    void onWhirlWindStateHandler(bool on);

    // The record listened to; it may outlive its actor.
    std::weak_ptr<LivethingVo> mWhirlRecord;
    bool mHoldsLocks = false;
};
