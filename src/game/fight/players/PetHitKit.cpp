/*
 * Draws the display patterns of pet hits: bolts that follow a target, bolts to a fixed point, a
 * link and a ground mark. An entry method picks targets from the hurt list of `mVo`, through
 * `onEachTarget` or `onFirstTargetAfter`, and hands each record to a step that draws the effect.
 * Bolts reach `showHit` through `onArrival`, while the link and the mark call it themselves right
 * after drawing.
 */
#include "game/fight/players/PetHitKit.h"

#include <memory>

#include "core/utils/MathUtil.h"
#include "engine/scene/Node.h"
#include "game/effect/FightEffect.h"
#include "game/effect/MoveEffect.h"
#include "game/scene/LivethingHandle.h"

namespace {

// Outside the templates, where the compiler tells the handle's two scale setters apart.
void scaleBolt(const EffectHandle<MoveEffect>& bolt, double scale) { bolt.setScale(scale); }

} // namespace

// Looks the actor up afresh by the id and type of its record. The result can be null, so each step
// tests it before use.
template <class B>
Livething* PetHitKit<B>::actorOf(const LivethingVo& vo) {
    return this->ctx().modules().template get<SceneManager>().getLivethingByID(vo.getID(), vo.getType());
}

template <class B>
LivethingVo* PetHitKit<B>::firstPresentTarget() {
    if (!this->mVo) {
        return nullptr;
    }
    SceneManager& scene = this->ctx().modules().template get<SceneManager>();
    for (const FightHurtVo& entry : this->mVo->hurtList) {
        // An entry whose record is gone is passed over: with entries A, B and C and A gone, B's
        // record is returned.
        if (LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type)) {
            return vo;
        }
    }
    return nullptr;
}

template <class B>
void PetHitKit<B>::onFirstTargetAfter(int64_t delayMs, std::function<void(LivethingVo&)> step) {
    // The list is searched when the timer fires, not when it is set, so a target that leaves
    // during the delay is not chosen.
    this->setTimeOut(
        [this, step = std::move(step)] {
            if (!this->isPlaying()) {
                return;
            }
            // Nobody to show it on: the hit shows what there is and asks for the reset.
            if (LivethingVo* first = firstPresentTarget()) {
                step(*first);
            } else {
                this->showHit();
            }
        },
        static_cast<double>(delayMs));
}

template <class B>
void PetHitKit<B>::onEachTarget(const std::function<void(LivethingVo&)>& step) {
    // The record stays the player's while the steps run.
    const typename B::Record record = this->mVo;
    SceneManager& scene = this->ctx().modules().template get<SceneManager>();
    // Stays false for a null record, an empty list or a list whose targets have all gone; each of
    // these ends in the `showHit` below.
    bool any = false;
    if (record) {
        for (const FightHurtVo& entry : record->hurtList) {
            if (LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type)) {
                any = true;
                step(*vo);
            }
        }
    }
    if (!any) {
        this->showHit();
    }
}

template <class B>
void PetHitKit<B>::onArrival() {
    // An arrival can come after the player has stopped playing; it is then dropped.
    if (this->isPlaying()) {
        this->showHit();
    }
}

template <class B>
void PetHitKit<B>::homingBolts(int64_t launchDelayMs, std::function<int64_t()> effectId) {
    // Targets are chosen now and the delay runs for each bolt in `homingBoltTo`. `boltsToEach`
    // works the other way round: it waits first and then chooses.
    onEachTarget([&](LivethingVo& vo) { homingBoltTo(vo, launchDelayMs, effectId); });
}

template <class B>
void PetHitKit<B>::homingBoltTo(LivethingVo& targetVo, int64_t launchDelayMs,
                                const std::function<int64_t()>& effectId) {
    Livething* target = actorOf(targetVo);
    // Tested before the timer is set: an inactive target, a missing caster or an id of 0 or less
    // shows the hit without the launch delay.
    if (!target || !target->isActived() || !this->activeCaster() || effectId() <= 0) {
        this->showHit();
        return;
    }
    // The target is kept in a handle and fetched again at launch, because a raw pointer could
    // outlive the actor during the wait. `effectId` is copied into the callback, as the function
    // object it refers to is gone once `homingBolts` returns.
    this->setTimeOut(
        [this, followed = LivethingHandle(this->ctx(), target), effectId] {
            if (!this->isPlaying()) {
                return;
            }
            Livething* caster = this->activeCaster();
            Livething* to = followed.get();
            const std::shared_ptr<engine::Node> fire = caster ? caster->getFireNode() : nullptr;
            // Caster, fire node and target are judged again, since either actor may have left
            // during the delay. The launch step captures locals by reference, so it must run
            // within this call.
            this->flyOrNow(
                effectId(), fire && to,
                [&](const EffectHandle<MoveEffect>& bolt, OwnerCallBack arrival) {
                    bolt.play(fire->getWorldPosition(), *to, MoveEffect::Speed::Bomb, std::nullopt, std::nullopt,
                              std::move(arrival));
                },
                [this] { onArrival(); });
        },
        static_cast<double>(launchDelayMs));
}

template <class B>
void PetHitKit<B>::boltsToEach(bool scaled) {
    // One timer serves all the bolts, so they leave together, towards the targets present when it
    // fires.
    this->setTimeOut(
        [this, scaled] {
            if (this->isPlaying()) {
                onEachTarget([&](LivethingVo& vo) { boltTo(vo, scaled); });
            }
        },
        static_cast<double>(this->mDelay));
}

template <class B>
void PetHitKit<B>::boltToFirst(bool scaled) {
    onFirstTargetAfter(this->mDelay, [this, scaled](LivethingVo& vo) { boltTo(vo, scaled); });
}

template <class B>
void PetHitKit<B>::boltTo(LivethingVo& targetVo, bool scaled) {
    Livething* target = actorOf(targetVo);
    Livething* caster = this->activeCaster();
    const std::shared_ptr<engine::Node> fire = caster ? caster->getFireNode(true) : nullptr;
    // The chest as it stands now: the bolt does not follow.
    const std::shared_ptr<engine::Node> chest =
        target && target->isActived() ? target->getHitNode(false, this->mAttackerIsUpHorse) : nullptr;
    // Both nodes must exist, as the launch step reads their positions without a test, and a zero
    // effect id leaves no bolt to fly.
    const bool canFly = fire && chest && ExtendMath::notZeroId(static_cast<double>(this->mFlyEffectId));
    this->flyOrNow(
        this->mFlyEffectId, canFly,
        [&](const EffectHandle<MoveEffect>& bolt, OwnerCallBack arrival) {
            if (scaled) {
                scaleBolt(bolt, this->casterScale());
            }
            bolt.play2(fire->getWorldPosition(), chest->getWorldPosition(), this->mFlySpeed, std::move(arrival));
        },
        [this] { onArrival(); });
}

template <class B>
void PetHitKit<B>::linkFirstTarget() {
    onFirstTargetAfter(this->mDelay, [this](LivethingVo& vo) { linkTo(vo); });
}

template <class B>
void PetHitKit<B>::linkTo(LivethingVo& targetVo) {
    Livething* target = actorOf(targetVo);
    Livething* caster = this->activeCaster();
    const std::shared_ptr<engine::Node> fire = caster ? caster->getFireNode(true) : nullptr;
    // A missing target or fire node leaves out only the link; the hit below is shown either way
    // and does not wait for the link to end.
    if (target && target->isActived() && fire) {
        // Loaded at once: its end must be there to be bound.
        EffectHandle<FightEffect> link =
            this->ctx().modules().template get<FightEffectManager>().playEffect(this->mSkillEffectRequestVo,
                                                                                this->mFlyEffectId, fire, false);
        FightPlayerKit::followWithEnd(link, "hit_body", target->getHitNode(false, this->mAttackerIsUpHorse));
    }
    this->showHit();
}

template <class B>
void PetHitKit<B>::markFirstTarget() {
    onFirstTargetAfter(this->mDelay, [this](LivethingVo& vo) { markOn(vo); });
}

template <class B>
void PetHitKit<B>::markOn(LivethingVo& targetVo) {
    Livething* target = actorOf(targetVo);
    const std::shared_ptr<engine::Node> root = FightPlayerKit::sceneRoot(this->ctx());
    if (target && target->isActived() && root) {
        EffectHandle<FightEffect> mark =
            this->ctx().modules().template get<FightEffectManager>().playEffect(this->mSkillEffectRequestVo,
                                                                                this->mHitEffectId, root);
        // The mark hangs on the scene root and is placed once by world position, so it stays where
        // the target stood at that moment.
        mark.setInheritRotation(false);
        mark.setWorldPosition(target->getPosition());
    }
    this->showHit();
}

// The homing bolts stand on the hit base, the other patterns on the pet's.
template void PetHitKit<BaseHitPlayer>::homingBolts(int64_t, std::function<int64_t()>);
// The template bodies are in this source file, so only the pairs named here can be linked. A
// member that calls, say, `homingBolts` on `PetBaseHitPlayer` needs a line of its own.
template void PetHitKit<PetBaseHitPlayer>::boltsToEach(bool);
template void PetHitKit<PetBaseHitPlayer>::boltToFirst(bool);
template void PetHitKit<PetBaseHitPlayer>::linkFirstTarget();
template void PetHitKit<PetBaseHitPlayer>::markFirstTarget();
