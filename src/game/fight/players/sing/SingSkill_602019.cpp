/*
 * Runs a channelled beam between two actors. `play` takes hold of both, listens for the caster's
 * stop event and creates the beam. Once that is loaded, `onEffectLoaderCompleteHandler` hangs its
 * far end on the target and schedules the sounds. `stop` undoes all of this and gives the player
 * back to the fight manager. `mHeld` ties each `play` to one return, and the timer indexes, with 0
 * for none, let every step be cancelled at any stage.
 */
#include "game/fight/players/sing/SingSkill_602019.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Node.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/model/FightManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/scene/components/MakeUpMacheComponent.h"
#include "game/scene/components/Sound3dComponent.h"
#include "game/scene/vo/LivethingVo.h"

// Its timers and listeners are owned by its lifetime and go with it.
SingSkill_602019::~SingSkill_602019() = default;

void SingSkill_602019::play(int64_t, int64_t attackerId, LivethingConst::LivethingType attackerType, int64_t targetId,
                            LivethingConst::LivethingType targetType) {
    nextPlayNumber();
    mHeld = true;
    stopEffect();
    auto& scene = ctx().modules().get<SceneManager>();
    Livething* attacker = scene.getLivethingByID(attackerId, attackerType);
    Livething* target = scene.getLivethingByID(targetId, targetType);
    if (!attacker || !target || !attacker->isActived() || !target->isActived()) {
        mAttacker.reset();
        mTarget.reset();
        // Cleared by hand because this path returns the player itself; a later `stop` then finds
        // nothing to give back.
        mHeld = false;
        ctx().modules().get<FightManager>().returnSingPlayer(this, getSkillId().value_or(0));
        return;
    }
    mAttacker = LivethingHandle(ctx(), attacker);
    mTarget = LivethingHandle(ctx(), target);

    int64_t effectId = mEffectID;
    const int64_t makeUp = attacker->getVo().getMakeUpID();
    // A caster whose transformation is not in the table keeps `mEffectID`: 202 gives 10014, while
    // an id such as 300 leaves the default 10013.
    if (auto it = std::find_if(EffectIds.begin(), EffectIds.end(), [&](const auto& e) { return e.first == makeUp; });
        it != EffectIds.end()) {
        effectId = it->second;
    }

    // `mListenVo` remembers one record only, so the listener of an earlier play has to go before
    // the new record replaces it.
    stopListenStopSing();
    if (!attacker->isRole()) {
        if (MakeUpMacheComponent* mech = attacker->getMakeUpMacheComponent()) {
            mech->setTarget(target);
        }
    }
    attacker->getVo().addEventListener<&SingSkill_602019::onStopSingHanlder>(LivethingVoEvent::STOP_SING, this);
    mListenVo = attacker->getVoPtr();

    mEffect = ctx().modules().get<FightEffectManager>().createEffect(nullptr, effectId, attacker->getBosomNode());
    // Without a beam there are no sounds either, but the player stays held and listening, so the
    // stop event still gives it back.
    if (!mEffect) {
        return;
    }
    if (!mEffect.getIsLoaded()) {
        mListenLoad = true;
        mEffect.addEventListener<&SingSkill_602019::onAsyncLoaded>(NormalEffect::LocalEvent::AsyncLoaded, this);
    } else {
        // An effect that is loaded at once needs no listener; the same handler runs directly, with
        // `mListenLoad` still false.
        onEffectLoaderCompleteHandler();
    }
}

void SingSkill_602019::onAsyncLoaded(const NormalEffectHandle& effect) {
    // Only the load of the beam this sing holds.
    if (effect.get() == static_cast<NormalEffect*>(mEffect.get()) && mEffect) {
        onEffectLoaderCompleteHandler();
    }
}

void SingSkill_602019::onEffectLoaderCompleteHandler() {
    if (mEffect && mListenLoad) {
        mListenLoad = false;
        mEffect.removeEventListener<&SingSkill_602019::onAsyncLoaded>(NormalEffect::LocalEvent::AsyncLoaded, this);
    }
    Livething* attacker = mAttacker.get();
    Livething* target = mTarget.get();
    // Either actor may have left while the beam was loading. Nothing is played then, and the
    // player waits for `stop`.
    if (!attacker || !target || !attacker->isActived() || !target->isActived()) {
        return;
    }
    mEffect.setViewMask(static_cast<uint32_t>(attacker->getVo().getViewMask()));
    if (std::shared_ptr<engine::Node> end = mEffect.getChild("hit_001")) {
        end->setPosition({0, 0, 0});
        // The end node leaves the beam's own tree here, so `mAdopted` must remember it for
        // `stopEffect`. Without a hit node it stays with the beam.
        if (std::shared_ptr<engine::Node> hit = target->getHitNode(false)) {
            hit->addChild(end);
            mAdopted = end;
        }
    }
    mEffect.play();
    attacker->playAudioEffect("jijia_qishou_attack02");
    mIsPlayIng = true;
    // An earlier delay must end before its index is overwritten, or it could no longer be
    // cancelled.
    cancelDelay();
    mDelayTimerIndex = ctx().game().timer().delayCallback(
        StartSoundDelay,
        [](SingSkill_602019& self) {
            // The delay has fired, so its index is forgotten first. The channel sound then comes
            // 0.3 s after the beam starts and repeats every 0.7 s.
            self.mDelayTimerIndex = 0;
            self.timerUpdate();
            self.startTimer();
        },
        this);
}

void SingSkill_602019::onStopSingHanlder() { stop(); }

// Can be called at any stage, even twice: each helper checks its own state, and only a held player
// is returned.
void SingSkill_602019::stop() {
    mIsPlayIng = false;
    stopEffect();
    stopTimer();
    cancelDelay();
    // The listener goes from the record it was put on, even when the caster has left since.
    stopListenStopSing();
    if (Livething* attacker = mAttacker.get()) {
        if (Sound3dComponent* sounds = attacker->getSound3dComponent()) {
            sounds->stop();
        }
    }
    mAttacker.reset();
    mTarget.reset();
    if (mHeld) {
        // Cleared before the call, so that a `stop` reached from the return would not give the
        // player back again.
        mHeld = false;
        ctx().modules().get<FightManager>().returnSingPlayer(this, getSkillId().value_or(0));
    }
}

void SingSkill_602019::stopEffect() {
    // The load listener is removed through `mEffect`, so this has to come before the handle is
    // reset below.
    if (mListenLoad) {
        mListenLoad = false;
        mEffect.removeEventListener<&SingSkill_602019::onAsyncLoaded>(NormalEffect::LocalEvent::AsyncLoaded, this);
    }
    // The beam's end moved to the target goes with the beam.
    if (std::shared_ptr<engine::Node> end = mAdopted.lock()) {
        end->removeFromParent();
    }
    mAdopted.reset();
    mEffect.stop();
    mEffect.reset();
}

void SingSkill_602019::startTimer() {
    stopTimer();
    mTimerIndex = ctx().game().timer().addTimer(
        SoundInterval, [](SingSkill_602019& self) { self.timerUpdate(); }, this);
}

void SingSkill_602019::timerUpdate() {
    Livething* attacker = mAttacker.get();
    // Looked up at each tick, since the caster may leave in mid-channel; the timer then runs on
    // silently until `stopTimer`.
    if (attacker && attacker->isActived()) {
        attacker->playAudioEffect("jijia_attack02");
    }
}

void SingSkill_602019::stopTimer() {
    if (mTimerIndex != 0) {
        ctx().game().timer().killTimer(mTimerIndex);
        mTimerIndex = 0;
    }
}

void SingSkill_602019::cancelDelay() {
    if (mDelayTimerIndex != 0) {
        ctx().game().timer().stopDelayCallback(mDelayTimerIndex);
        mDelayTimerIndex = 0;
    }
}

void SingSkill_602019::stopListenStopSing() {
    // The record may already be destroyed, and its listeners with it; then only the weak pointer
    // is cleared.
    if (std::shared_ptr<LivethingVo> vo = mListenVo.lock()) {
        vo->removeEventListener<&SingSkill_602019::onStopSingHanlder>(LivethingVoEvent::STOP_SING, this);
    }
    mListenVo.reset();
}
