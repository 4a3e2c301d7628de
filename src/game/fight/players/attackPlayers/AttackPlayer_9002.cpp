/*
 * Runs a cast effect on the caster's fire node and a ground effect that a repeating timer keeps in
 * line with that node. setData() binds the player to the caster's record, playAttackEffect()
 * starts the cast and a delay, and startGround() then places the ground effect and starts the
 * timer. Death, reset and destruction all drop the listener; resetOwn() also stops the effects and
 * timers.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_9002.h"

#include <algorithm>
#include <cmath>

#include "core/common/Timer.h"
#include "engine/scene/Node.h"
#include "game/effect/FightEffect.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/skill/model/SkillManager.h"

AttackPlayer_9002::AttackPlayer_9002(AppContext& ctx) : Base(ctx) {
    mEffectId = 122;
    mResetTime = 6000;
}

// Its timers go with it; a listener on a record that stays would not.
AttackPlayer_9002::~AttackPlayer_9002() { stopListenDead(); }

void AttackPlayer_9002::setData(std::optional<int64_t> weaponModelId, Livething* attacker, Livething*,
                                const engine::Vector3& skillPos, const engine::Vector3& movePos,
                                const engine::Vector3& attackerPos, bool isMoveToIdle,
                                TurnEndCallBack turnEndCallBack) {
    Base::setData(weaponModelId, attacker, nullptr, skillPos, movePos, attackerPos, isMoveToIdle,
                  std::move(turnEndCallBack));
    if (!attacker || mHasReset) {
        return;
    }
    // Written after the base call, so it replaces whatever the base stored.
    mMovePos = movePos;
    // Leaves the former record first, so a second setData() cannot keep two listeners.
    stopListenDead();
    mDeadRecord = attacker->getVoPtr();
    attacker->getVo().addEventListener<&AttackPlayer_9002::onDeadHandler>(LivethingVoEvent::DEAD, this);
}

void AttackPlayer_9002::onDeadHandler(const LivethingDeadRecord&) {
    stopListenDead();
    reset();
}

// Can be called repeatedly: once the weak pointer is empty or its record is gone, nothing is
// removed.
void AttackPlayer_9002::stopListenDead() {
    if (std::shared_ptr<LivethingVo> vo = mDeadRecord.lock()) {
        vo->removeEventListener<&AttackPlayer_9002::onDeadHandler>(LivethingVoEvent::DEAD, this);
    }
    mDeadRecord.reset();
}

void AttackPlayer_9002::playAttackEffect() {
    // A repeated cast starts afresh; otherwise the old timers would go on beside the new ones.
    stopEffect();
    stopTimer();
    Livething* a = activeCaster();
    if (mEffectId > 0 && !mHasReset && a) {
        if (std::shared_ptr<engine::Node> fire = a->getFireNode()) {
            mEffect = ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, mEffectId, fire);
        }
    }
    const FightSkillVo* record =
        ctx().modules().get<SkillManager>().getFightSkillVo(skillId(), a != nullptr && a->isRole());
    // Without a record all values are 0: the ground effect comes without a set delay and is placed
    // only once.
    const double distance = record ? record->getDistance() : 0;
    const int64_t start = record ? record->getCalcStartTime() : 0;
    const int64_t interval = record ? record->getCalcDelay() : 0;
    // What is left after the start: a longest time of 3000 ms and a start of 500 ms leave 2500 ms.
    const int64_t span = record ? record->getMaxContinueTime() - start : 0;
    mTimeOutId = setTimeOut([this, distance, interval, span] { startGround(distance, interval, span); },
                            static_cast<double>(start));
}

void AttackPlayer_9002::startGround(double distance, int64_t interval, int64_t span) {
    // The delay has fired, so its id is dropped before stopTimer() could use it again.
    mTimeOutId = 0;
    Livething* a = activeCaster();
    std::shared_ptr<engine::Node> root = FightPlayerKit::sceneRoot(ctx());
    if (!a || !a->getFireNode() || !root) {
        return;
    }
    // Hung on the scene root, not on the caster, which is why placeGround() has to move it.
    mEffectGroud = ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, mEffectGroudId, root);
    if (!mEffectGroud) {
        return;
    }
    mGroundDistance = distance;
    placeGround();
    // An interval of 0 would ask for a run every frame: the effect stays where it was put.
    if (interval <= 0) {
        return;
    }
    // n − 1 runs of n = span ÷ interval, rounded up, and at least one.
    const double runs = std::ceil(static_cast<double>(span) / static_cast<double>(interval) - 1);
    // A span of 2500 ms at an interval of 400 ms gives 6.25 - 1 = 5.25, rounded up to 6 moves, 0.4
    // s apart.
    mTimeId = timer().addTimer(
        static_cast<double>(interval) / 1000, [](AttackPlayer_9002& self) { self.moveGround(); }, this,
        static_cast<int>(std::max(1.0, runs)));
}

void AttackPlayer_9002::moveGround() {
    if (!placeGround()) {
        // Once the caster or its fire node is gone the timer ends early; the effect keeps its last
        // place.
        stopTimer();
    }
}

bool AttackPlayer_9002::placeGround() {
    Livething* a = mAttacker.get();
    std::shared_ptr<engine::Node> fire = a ? a->getFireNode() : nullptr;
    if (!fire) {
        return false;
    }
    const engine::Vector3 dir = fire->getWorldDirection().normalized();
    // Goes against the node's direction: a node at z 20 facing +z with a distance of 300 puts the
    // effect at z -280.
    engine::Vector3 at = fire->getWorldPosition() - dir * mGroundDistance;
    if (const std::shared_ptr<engine::Node>& body = a->getBodyNode()) {
        // Without a body node the height of the fire node's line stays.
        at.y = body->getWorldPosition().y;
    }
    mEffectGroud.setWorldPosition(at);
    mEffectGroud.setWorldDirection(fire->getWorldDirection());
    return true;
}

void AttackPlayer_9002::stopEffect() {
    // Stopped before the handle is let go, as an empty handle could no longer reach the effect.
    mEffect.stop();
    mEffect.reset();
    mEffectGroud.stop();
    mEffectGroud.reset();
}

void AttackPlayer_9002::stopTimer() {
    // An id of 0 means nothing is pending; setting it back makes a second call harmless.
    if (mTimeOutId != 0) {
        timer().stopDelayCallback(mTimeOutId);
        mTimeOutId = 0;
    }
    if (mTimeId != 0) {
        timer().killTimer(mTimeId);
        mTimeId = 0;
    }
}

void AttackPlayer_9002::resetOwn() {
    stopEffect();
    stopTimer();
    stopListenDead();
}
