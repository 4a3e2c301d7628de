/*
 * Runs one use of a pooled skill effect, from creation to its return to the pool. Creation obtains
 * the engine effect, registers the wrapper and subscribes to the engine's events; play starts it
 * or ends the use; delayStop undoes everything and notifies the registry about the request. The
 * generation number, raised at both ends of a use, separates one use of the object from the next.
 */
#include "game/effect/FightEffect.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Effect.h"
#include "game/effect/EffectManager.h"
#include "game/effect/IFightEffectRegistry.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/pool/ObjectPool.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"

void FightEffect::create(IFightEffectRegistry& registry, const std::shared_ptr<SkillEffectRequestVo>& request,
                         int64_t effectId, const std::shared_ptr<engine::Node>& parent, bool async, bool counted) {
    // Raised first, so callbacks bound to an earlier use no longer match.
    ++mGeneration;
    mScaleX = mScaleY = mScaleZ = 1;
    mCusSkillEffectRequestVo = request;
    mCounted = counted;
    EffectManager& effects = mCtx.modules().get<EffectManager>();
    mRegistry = &registry;
    mBaseVo = effects.getEffectBaseVo(effectId);
    std::shared_ptr<engine::Effect> e = effects.createEffectCache(effectId, parent, async);
    mId = effectId;
    mCreateTime = mCtx.game().getTimer();
    // Registered after the engine effect exists, so a failed creation leaves no entry in the
    // registry.
    registry.addEffect(*this);
    mEffect = e;
    mHadEffect = true;
    mHasCreate = true;
    e->stop();
    e->setViewMask(static_cast<uint32_t>(LivethingConst::ViewMask::FightEffect));
    const auto* role = mCtx.modules().find<RoleManager>();
    // A missing request, caster id or role module counts as a foreign cast. An own cast keeps the
    // level 2 set by EffectManager::createEffect.
    const bool ownCast = request && request->getAttackType() == LivethingConst::Player && request->getCasterId() &&
                         role && role->checkIsRole(*request->getCasterId());
    if (!ownCast) {
        e->setLoadLevel(registry.getPlayerOtherThingEffectLevel());
    }
    // If this use captures 5, its release makes the number 6 and the next creation 7, so a late
    // callback finds 7 and does nothing. The mHasCreate test also keeps mBaseVo from being read
    // after release has nulled it.
    const uint64_t gen = mGeneration;
    mFinished = e->onFinished([this, gen] {
        if (mGeneration == gen && mHasCreate && mBaseVo->getAutoDispose()) {
            stop();
        }
    });
    mEnterCache = e->onEnterCache([this, gen] {
        if (mGeneration == gen && mHasCreate) {
            stop();
        }
    });
    mLoaded = e->onLoaded([this, gen] {
        if (mGeneration == gen && mHasCreate) {
            applyScale();
            dispatchEvent(LocalEvent::AsyncLoaded, handle());
        }
    });
}

void FightEffect::play(std::optional<double> stopTime) {
    if (!mHasCreate) {
        return;
    }
    if (!mRegistry->isCanPlaySkillEffect()) {
        // Stopping may return this object to the pool, so nothing of it is touched afterwards.
        stop();
        return;
    }
    // An engine effect that is gone ends this use, as for every wrapper.
    auto e = mEffect.lock();
    if (!e) {
        stop();
        return;
    }
    startPlay(*e, stopTime);
}

void FightEffect::delayStop() {
    if (auto e = mEffect.lock()) {
        e->setViewMask(static_cast<uint32_t>(LivethingConst::ViewMask::All));
        e->stop();
        // Subscriptions go before the node is detached, so that a detach cannot call back into
        // stop.
        dropSubscriptions();
        e->removeFromParent();
    }
    mEffect.reset();
    mHadEffect = false;
    cancelDelayStop();
    if (!mHasCreate) {
        return;
    }
    IFightEffectRegistry& manager = *mRegistry;
    mCreateTime = 0;
    mId.reset();
    mScaleX = mScaleY = mScaleZ = 1;
    manager.removeEffect(*this);
    // Moving the request into a local keeps it alive through playEndEffect, after the member has
    // let go of it.
    if (auto request = std::move(mCusSkillEffectRequestVo)) {
        mCusSkillEffectRequestVo.reset();
        if (mCounted) {
            // For a request that has ended with a count of 1, this gives 0, and the playEndEffect
            // call below then frees its place.
            request->setEffectCount(request->getEffectCount() - 1);
        }
        manager.playEndEffect(request);
    }
    mCounted = false;
    mBaseVo = nullptr;
    mHasCreate = false;
    mPos = {};
    // A listener of this use never hears the next one.
    removeAllEventListener();
    ++mGeneration;
    // Comes last, because the pool may hand the object to another user from here on.
    mCtx.modules().get<ObjectPool>().freeObject(*this);
}
