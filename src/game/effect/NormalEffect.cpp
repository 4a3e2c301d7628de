/*
 * Binds a reusable wrapper to one engine effect at a time and forwards transforms, speed and masks
 * to it while that binding lasts. create takes the effect from its source and subscribes to its
 * finish, cache and load signals; play starts it, and stop halts it at once but leaves the release
 * to delayStop on the next frame, which hands the wrapper to ObjectPool. The engine effect is held
 * weakly, so the scene may drop it first and it has to be locked before use. mGeneration ties
 * queued callbacks to the use that made them.
 */
#include "game/effect/NormalEffect.h"

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "engine/scene/Effect.h"
#include "game/effect/EffectBaseVo.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/IEffectSource.h"
#include "game/pool/ObjectPool.h"

NormalEffect::NormalEffect() : mCtx(AppContext::current()) {}

// A wrapper that goes with its pool takes its effect out of the scene; its subscriptions and
// timers end with it.
NormalEffect::~NormalEffect() {
    if (auto e = mEffect.lock()) {
        e->removeFromParent();
    }
}

Timer& NormalEffect::timer() const { return mCtx.game().timer(); }

bool NormalEffect::create(IEffectSource& source, int64_t id, const std::shared_ptr<engine::Node>& parent, bool async) {
    // Moves on before the row is looked up, so even a failed create makes the callbacks of an
    // earlier use stale.
    ++mGeneration;
    mScaleX = mScaleY = mScaleZ = 1;
    mPos = {};
    mBaseVo = source.getEffectBaseVo(id);
    if (!mBaseVo) {
        log_error("请检查[" + numberToText(id) + "]是否存在");
        return false;
    }
    std::shared_ptr<engine::Effect> e = source.createEffectCache(id, parent, async);
    source.countEffect(1);
    mSource = &source;
    mEffect = e;
    mHadEffect = true;
    mHasCreate = true;
    mId = id;
    // The new effect stays halted until play or setVisible(true) starts it.
    e->stop();
    mCreateTime = mCtx.game().getTimer();
    const uint64_t gen = mGeneration;
    mFinished = e->onFinished([this, gen] {
        // The event goes out before stop, while the wrapper is still created and its listeners are
        // attached. An effect whose row has no auto-dispose stays created after it finishes.
        if (mGeneration == gen && mHasCreate && mBaseVo->getAutoDispose()) {
            dispatchEvent(Event::EFFECT_PLAY_COMPLETE, EffectPlayCompleteRecord{handle()});
            stop();
        }
    });
    mEnterCache = e->onEnterCache([this, gen] {
        if (mGeneration == gen && mHasCreate) {
            stop();
        }
    });
    mLoaded = e->onLoaded([this, gen] {
        // A position given through setPosition before the load, or by a listener of this event, is
        // kept in mPos and applied again here to the loaded effect.
        if (mGeneration == gen && mHasCreate) {
            dispatchEvent(LocalEvent::AsyncLoaded, handle());
            applyScale();
            setPosition(mPos);
        }
    });
    return true;
}

// mHasCreate stays true between stop and the release on the next frame, so setters still reach the
// effect in that gap.
std::shared_ptr<engine::Effect> NormalEffect::getEffect() const { return mHasCreate ? mEffect.lock() : nullptr; }

bool NormalEffect::getIsLoaded() const {
    auto e = getEffect();
    return e && e->isLoaded();
}

void NormalEffect::play(std::optional<double> stopTime) {
    if (!mHasCreate) {
        return;
    }
    auto e = mEffect.lock();
    // The scene has dropped the effect, so nothing can start; stop still queues the release that
    // returns the wrapper to the pool.
    if (!e) {
        stop();
        return;
    }
    startPlay(*e, stopTime);
}

void NormalEffect::startPlay(engine::Effect& e, std::optional<double> stopTime) {
    e.play();
    applyScale();
    // A new stop time replaces the pending one: play(5) at second 0 and play(2) at second 1 stop
    // the effect at second 3. Without a stop time, a forced stop that is already pending stays.
    if (stopTime) {
        // One forced stop at a time, and only for this use.
        cancelDelayStop();
        const uint64_t gen = mGeneration;
        mDelayStopTimerId = timer().delayCallback(
            *stopTime,
            [gen](NormalEffect& self) {
                if (self.mGeneration == gen) {
                    // This timer has fired, so its id is cleared before the release would try to
                    // cancel it.
                    self.mDelayStopTimerId = 0;
                    self.stop();
                }
            },
            this);
    }
}

// Calling it twice in a frame queues two releases; the first moves mGeneration on, and the second
// then does nothing.
void NormalEffect::stop() {
    if (auto e = mEffect.lock()) {
        e->setDepthBiasLevelSet(false);
        e->stop();
        TweenLite::killTweenOf(e);
    }
    // Dropped now and not at release, so that taking the node out of its parent in delayStop
    // cannot come back through onEnterCache.
    dropSubscriptions();
    const uint64_t gen = mGeneration;
    timer().delayToNextFrame(
        [gen](NormalEffect& self, double) {
            if (self.mGeneration == gen) {
                self.delayStop();
            }
        },
        this);
}

void NormalEffect::dropSubscriptions() {
    mFinished = {};
    mEnterCache = {};
    mLoaded = {};
}

void NormalEffect::dropEngineEffect() {
    if (auto e = mEffect.lock()) {
        e->removeFromParent();
    }
    mEffect.reset();
    // Cleared together with the reference, so hasExpired reports only effects that vanished
    // without this call.
    mHadEffect = false;
}

void NormalEffect::cancelDelayStop() {
    if (mDelayStopTimerId != 0) {
        timer().stopDelayCallback(mDelayStopTimerId);
        mDelayStopTimerId = 0;
    }
}

void NormalEffect::delayStop() {
    removeAllEventListener();
    dropEngineEffect();
    cancelDelayStop();
    // A wrapper whose create found no row was never counted at the source, so it must not reach
    // the countEffect(-1) below.
    if (!mHasCreate) {
        return;
    }
    mCreateTime = 0;
    mHasCreate = false;
    mId.reset();
    mBaseVo = nullptr;
    mScaleX = mScaleY = mScaleZ = 1;
    mPos = {};
    ++mGeneration;
    mSource->countEffect(-1);
    // Comes last, after the fields are reset and the source has its count back, because the pool
    // may hand the wrapper to a new user from here on.
    mCtx.modules().get<ObjectPool>().freeObject(*this);
}

// Multiplies the row's scale by the caller's factors: a row scale of 1.5 with factors 2, 1, 1
// gives 3, 1.5, 1.5.
void NormalEffect::applyScale() {
    if (auto e = getEffect()) {
        const double s = mBaseVo ? mBaseVo->getScale() : 1;
        e->setScale(engine::Vector3{s * mScaleX, s * mScaleY, s * mScaleZ});
    }
}

void NormalEffect::setPosition(const engine::Vector3& p) {
    if (!mHasCreate) {
        return;
    }
    mPos = p;
    if (auto e = getEffect()) {
        e->setPosition(p);
    }
}

engine::Vector3 NormalEffect::getPosition() const {
    auto e = getEffect();
    return e ? e->getPosition() : engine::Vector3{};
}

void NormalEffect::setWorldPosition(const engine::Vector3& p) {
    if (auto e = getEffect()) {
        e->setWorldPosition(p);
    }
}

engine::Vector3 NormalEffect::getWorldPosition() const {
    auto e = getEffect();
    return e ? e->getWorldPosition() : engine::Vector3{};
}

void NormalEffect::setDirection(const engine::Vector3& d) {
    if (auto e = getEffect()) {
        e->setDirection(d);
    }
}

engine::Vector3 NormalEffect::getDirection() const {
    auto e = getEffect();
    return e ? e->getDirection() : engine::Vector3{};
}

void NormalEffect::setWorldDirection(const engine::Vector3& d) {
    if (auto e = getEffect()) {
        e->setWorldDirection(d);
    }
}

engine::Vector3 NormalEffect::getWorldDirection() const {
    auto e = getEffect();
    return e ? e->getWorldDirection() : engine::Vector3{};
}

void NormalEffect::setRotation(const engine::Quaternion& q) {
    if (auto e = getEffect()) {
        e->setRotation(q.toEulerAngles());
    }
}

engine::Quaternion NormalEffect::getRotation() const {
    auto e = getEffect();
    return e ? engine::Quaternion::fromEulerAngles(e->getRotation()) : engine::Quaternion{};
}

void NormalEffect::setScale(double x, std::optional<double> y, std::optional<double> z) {
    if (!getEffect() || x == mScaleX) {
        return;
    }
    mScaleX = x;
    mScaleY = y.value_or(x);
    // z counts only when y is given: (2, 3) gives 2, 3, 2, and (2, 3, 4) gives 2, 3, 4.
    mScaleZ = y ? z.value_or(x) : x;
    applyScale();
}

void NormalEffect::setInheritRotation(bool on) {
    if (auto e = getEffect()) {
        e->setInheritRotation(on);
    }
}

void NormalEffect::setInheritScale(bool on) {
    if (auto e = getEffect()) {
        e->setInheritScale(on);
    }
}

void NormalEffect::setAdopter(const std::shared_ptr<engine::Node>& node) {
    if (auto e = getEffect()) {
        e->setAdopter(node);
    }
}

void NormalEffect::setCharacterNode(const std::shared_ptr<engine::Node>& node) {
    if (auto e = getEffect()) {
        e->setCharacterNode(node);
    }
}

void NormalEffect::setViewMask(uint32_t mask) {
    if (auto e = getEffect()) {
        e->setViewMask(mask);
    }
}

void NormalEffect::setSpeed(double speed) {
    if (auto e = getEffect()) {
        e->setSpeed(speed);
    }
}

double NormalEffect::getSpeed() const {
    auto e = getEffect();
    return e ? e->getSpeed() : 1;
}

void NormalEffect::setDepthBiasLevelSet(bool on) {
    if (auto e = getEffect()) {
        e->setDepthBiasLevelSet(on);
    }
}

void NormalEffect::setDepthBiasLevel(int level) {
    if (auto e = getEffect()) {
        e->setDepthBiasLevel(level);
    }
}

// Works on the engine effect directly, so hiding does not queue a release and a pending forced
// stop keeps running.
void NormalEffect::setVisible(bool visible) {
    if (auto e = getEffect()) {
        if (visible) {
            e->play();
        } else {
            e->stop();
        }
    }
}

std::shared_ptr<engine::Node> NormalEffect::getChild(std::string_view name) const {
    auto e = getEffect();
    return e ? e->getChild(name, true) : nullptr;
}
