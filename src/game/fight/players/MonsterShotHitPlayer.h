#pragma once
#include <cstdint>
#include <memory>

#include "game/fight/players/FightPlayerKit.h"
#include "game/fight/players/MonsterShotSettings.h"

class Livething;
namespace engine {
class Node;
}

// The common base of the monsters' shots: after `mDelay` ms a projectile `mFlyEffectId` leaves
// the caster's `mFireNode` at `mFlySpeed`; a charged shot first plays `mAttackEffectId` there.
// The members' own steps are those of `MonsterHitKit`.
class MonsterShotHitPlayer : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(MonsterShotHitPlayer, PlayerKit<BaseHitPlayer>);
    using Base::Base;

    using BaseHitPlayer::applySettings;
    void applySettings(const MonsterShotSettings& s);
    // The constructor fields as they stand, every one set.
    MonsterShotSettings shotSettings() const;

    // `showEffect` after `mDelay`.
    void execute() override;
    // The projectile step.
    virtual void showEffect() { showHit(); }

protected:
    // The caster's node of `mFireNode`; null without one.
    std::shared_ptr<engine::Node> fireNodeOf(const Livething& caster) const;

    int64_t mDelay = 0;
    int64_t mFlyEffectId = 0;
    double mFlySpeed = 1200;
    int64_t mAttackEffectId = 0;
    FireNode mFireNode = FireNode::Fire;
};
