#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// A boss skill whose ground effect comes 2 s after the cast, at the target point; the player
// stays in use for 10 s before it starts its reset.
class AttackPlayer_9581 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_9581, PlayerKit<BaseAttackPlayer>);
    static constexpr int64_t kGroundEffectId = 4809;
    static constexpr double kGroundDelayMs = 2000;
    static constexpr double kResetDelayMs = 10000;
    explicit AttackPlayer_9581(AppContext& ctx) : Base(ctx) {
        mEffectId = 4808;
        mIsEffectAttachRoot = true;
    }

    void playHitEffect();

protected:
    void afterAttackShown() override;

private:
    // Where the cast was shown: a ground effect due after the scene changed or the game
    // restarted would stand on the old map's coordinates in the new scene.
    uint64_t mCastClearCount = 0;
    int64_t mCastSceneTid = 0;
};
