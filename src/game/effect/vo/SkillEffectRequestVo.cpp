/*
 * Stamps a request with its manager's clock and reports its end to that manager once, if the
 * manager still lives.
 */
#include "game/effect/vo/SkillEffectRequestVo.h"

#include "game/effect/IFightEffectRegistry.h"

SkillEffectRequestVo::SkillEffectRequestVo(IFightEffectRegistry& manager)
    : mManager(manager), mManagerToken(manager.lifetimeToken()), mCreateTime(manager.now()) {}

void SkillEffectRequestVo::setIsEnd(bool isEnd) {
    if (mIsEnd) {
        return;
    }
    mIsEnd = isEnd;
    if (!mManagerToken.expired()) {
        // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the request.
        mManager.playEndEffect(shared_from_this());
    }
}
