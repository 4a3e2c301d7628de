#pragma once
#include <cstdint>
#include <memory>

#include "game/effect/EffectHandle.h"
#include "game/fight/players/FightPlayerKit.h"

class FightEffect;
class LivethingVo;
struct LivethingDeadRecord;

// The sweep: a cast effect under the caster's fire node and, from the skill's settlement start,
// a ground effect ahead of that node that follows its direction while the skill lasts. Both die
// with the player, and the caster's death ends the player at once.
class AttackPlayer_9002 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_9002, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_9002(AppContext& ctx);
    ~AttackPlayer_9002() override;

    // Keeps no target and the move point as it came (height 0); listens for the caster's death.
    void setData(std::optional<int64_t> weaponModelId, Livething* attacker, Livething* target,
                 const engine::Vector3& skillPos, const engine::Vector3& movePos, const engine::Vector3& attackerPos,
                 bool isMoveToIdle, TurnEndCallBack turnEndCallBack) override;
    void playAttackEffect() override;
    void onDeadHandler(const LivethingDeadRecord& record);
    void stopEffect();
    void stopTimer();

    const EffectHandle<FightEffect>& getEffect() const { return mEffect; }
    const EffectHandle<FightEffect>& getGroundEffect() const { return mEffectGroud; }

protected:
    void resetOwn() override;

private:
    void startGround(double distance, int64_t interval, int64_t span);
    void moveGround();
    // The ground effect at the distance behind the fire node, at the body's height, facing as
    // the node does; false without a caster or a fire node.
    bool placeGround();
    void stopListenDead();

    int64_t mEffectGroudId = 124;
    EffectHandle<FightEffect> mEffect;
    EffectHandle<FightEffect> mEffectGroud;
    int64_t mTimeOutId = 0;
    int64_t mTimeId = 0;
    double mGroundDistance = 0;
    // The record listened on; a record that went is not touched.
    std::weak_ptr<LivethingVo> mDeadRecord;
};
