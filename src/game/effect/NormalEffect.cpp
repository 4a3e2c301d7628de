#include "game/effect/NormalEffect.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "engine/scene/Effect.h"
#include "game/effect/EffectManager.h"

int NormalEffect::effectCount = 0;

NormalEffect::~NormalEffect() {
    // A wrapper that goes with its effect still in the scene takes the effect along.
    if (auto e = mWeak.lock()) {
        e->disconnectAll();
        e->removeFromParent();
    }
    if (mHasCreate) {
        --effectCount;
    }
}

void NormalEffect::create(int64_t id, const std::shared_ptr<engine::Node>& parent, bool async) {
    mScaleX = mScaleY = mScaleZ = 1;
    mPos = {};
    EffectManager& manager = AppContext::current().modules().get<EffectManager>();
    mBaseVo = manager.getEffectBaseVo(id);
    if (!mBaseVo) {
        log_error("请检查[" + numberToText(id) + "]是否存在");
        return;
    }
    ++effectCount;
    mEffect = manager.createEffectCache(id, parent, async);
    mWeak = mEffect;
    mHadEffect = true;
    mHasCreate = true;
    mId = id;
    mEffect->stop();
    mCreateTime = theGame().getTimer();
    mFinished = mEffect->onFinished([this] {
        if (mHasCreate && mBaseVo && mBaseVo->getAutoDispose()) {
            stop();
        }
    });
}

std::shared_ptr<engine::Effect> NormalEffect::getEffect() const { return mHasCreate ? mWeak.lock() : nullptr; }

void NormalEffect::play(std::optional<double> stopTime) {
    if (!mHasCreate) {
        return;
    }
    auto e = mWeak.lock();
    if (!e) {
        stop();
        return;
    }
    e->play();
    applyScale();
    if (stopTime) {
        mDelayStopTimerId = theGame().timer().delayCallback(
            *stopTime, [](NormalEffect& self) { self.stop(); }, this);
    }
}

void NormalEffect::stop() {
    if (auto e = mWeak.lock()) {
        e->stop();
        TweenLite::killTweenOf(e);
        e->disconnectAll();
    }
    if (!mReleaseQueued) {
        mReleaseQueued = true;
        theGame().timer().delayToNextFrame([](NormalEffect& self, double) { self.delayStop(); }, this);
    }
}

void NormalEffect::delayStop() {
    mReleaseQueued = false;
    removeAllEventListener();
    if (auto e = mWeak.lock()) {
        e->removeFromParent();
    }
    mEffect.reset();
    mWeak.reset();
    mHadEffect = false;
    theGame().timer().killTimer(mDelayStopTimerId);
    mDelayStopTimerId = 0;
    if (!mHasCreate) {
        return;
    }
    mCreateTime = 0;
    mHasCreate = false;
    mId.reset();
    mBaseVo = nullptr;
    mScaleX = mScaleY = mScaleZ = 1;
    mPos = {};
    --effectCount;
    AppContext::current().modules().get<EffectManager>().freeObject(this);
}

void NormalEffect::setPosition(double x, double y, double z) {
    mPos = {x, y, z};
    if (auto e = getEffect()) {
        e->setPosition(mPos);
    }
}

engine::Vector3 NormalEffect::getPosition() const {
    auto e = getEffect();
    return e ? e->getPosition() : engine::Vector3{};
}

void NormalEffect::applyScale() {
    if (auto e = getEffect()) {
        double s = mBaseVo ? mBaseVo->getScale() : 1;
        e->setScale(engine::Vector3{s * mScaleX, s * mScaleY, s * mScaleZ});
    }
}
