#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/math/Vector3.h"
#include "game/fight/players/AttackSettings.h"
#include "game/fight/players/FightPlayer.h"
#include "game/scene/LivethingHandle.h"

class Livething;
class SkillEffectRequestVo;

// The caster's side of one skill: the corrective walk to where the server saw the attack
// begin, the turn toward the skill point, the attack action, the cast effect within the effect
// budget and a timed reset that returns the player to its pool. Members replace single steps
// (the virtual ones) or only set the constructor fields.
//
// Steps scheduled with `setTimeOut` die with the reset; every other callback a step hands out
// (the walk's and the turn's completion, `TURN_COMPLETE`, the attack's unlock) is guarded, so
// it does nothing once the player has moved on to another cast or has reset.
class BaseAttackPlayer : public FightPlayer {
public:
    GAME_FIGHT_PLAYER(BaseAttackPlayer, FightPlayer);
    using TurnEndCallBack = std::function<void()>;

    explicit BaseAttackPlayer(AppContext& ctx);
    ~BaseAttackPlayer() override;

    void setLeftWeaponModelId(int64_t id) { mLeftWeaponModelId = id; }
    int64_t getLeftWeaponModelId() const { return mLeftWeaponModelId; }
    void setRightWeaponModelId(int64_t id) { mRightWeaponModelId = id; }
    int64_t getRightWeaponModelId() const { return mRightWeaponModelId; }
    // Takes the cast; without a caster the player resets.
    virtual void setData(std::optional<int64_t> weaponModelId, Livething* attacker, Livething* target,
                         const engine::Vector3& skillPos, const engine::Vector3& movePos,
                         const engine::Vector3& attackerPos, bool isMoveToIdle, TurnEndCallBack turnEndCallBack);
    void play();
    virtual void execute();
    virtual void turnToDir();
    virtual void turnEndCallBack();
    virtual void playAttackAction();
    virtual void onUnLockAttackCallBack() {}
    virtual void playAttackEffect();
    // The reset after the longest of the skill's pose, lock and continue times and
    // `mResetTime`, plus 500 ms; at once without an active caster.
    void startReset();
    // The second settlement at the moment of impact; only for the own role's casts.
    virtual void calcSkill();
    virtual int64_t getEffectId();
    bool hasReset() const { return mHasReset; }
    void setInvalid(bool value) override { FightPlayer::setInvalid(value); }
    // Once: the member's `resetOwn`, then the base steps, which return the player to its pool.
    void reset() final;
    int64_t getLastUseTime() const { return mLastUseTime; }
    virtual void addSkillEffectApply();
    void removeSkillEffect();
    int getWeaponType() const;

    void applySettings(const AttackSettings& settings);
    // The constructor fields as they stand, every one set.
    AttackSettings settings() const {
        return {mEffectId, mEffectUpId, mIsEffectAttachRoot, mResetTime, mAsyncPlay};
    }
    // Away from the skill point, on the ground plane: the start point less the skill point,
    // normalised; the caster's facing turned round when the two points are one.
    engine::Vector3 castDirection() const;

protected:
    // What a member added (listeners, locks, effects, timers), removed while caster, target
    // and skill are still set.
    virtual void resetOwn() {}
    // The last of the turn-end step, after the action and the cast effect: the reset, or what a
    // member schedules in its place.
    virtual void afterAttackShown() { startReset(); }
    // Where the turn aims: the skill point, or the target's position when the point lies within
    // a cell of the caster. None when the step ended here instead (an invalid player resets, a
    // caster that is its own target or has no target to aim at goes on at once).
    std::optional<engine::Vector3> turnAim();
    int64_t skillId() { return getSkillId().value_or(0); }

    std::optional<int64_t> mWeaponModelId;
    int64_t mRightWeaponModelId = 0;
    int64_t mLeftWeaponModelId = 0;
    LivethingHandle mAttacker;
    LivethingHandle mTarget;
    engine::Vector3 mSkillPos;
    engine::Vector3 mMovePos;
    engine::Vector3 mAttackerPos;
    std::shared_ptr<SkillEffectRequestVo> mSkillEffectRequestVo;
    int64_t mEffectId = 0;
    int64_t mEffectUpId = 0;
    bool mIsEffectAttachRoot = false;
    bool mHasReset = false;
    int64_t mResetTime = 500;
    bool mAsyncPlay = true;
    int64_t mLastUseTime = 0;
    bool mIsMoveToIdle = false;
    TurnEndCallBack mTurnEndCallBack;
    bool mHasDiffPos = false;

private:
    void onTurnComplete();
    void stopListenTurnComplete();

    bool mListenTurnComplete = false;
    uint64_t mTurnListenNumber = 0;
};
