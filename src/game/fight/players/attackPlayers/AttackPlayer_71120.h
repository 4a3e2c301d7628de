#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The rush: no turn; the caster rushes over the skill's distance, scaled to its size, in the
// skill's longest continue time, and halfway there a collapsing caster falls into its collapse
// loop and shakes the screen.
class AttackPlayer_71120 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_71120, PlayerKit<BaseAttackPlayer>);
    static constexpr int kCollapseShakeId = 10003;
    using Base::Base;

    void turnToDir() override;
    void playAttackAction() override;
    void showCollapseState();

private:
    // A skill without a distance or a duration gives no rush: said once.
    bool mWarnedNoRush = false;
};
