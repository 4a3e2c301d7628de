#include "game/common/FlyPropsIconHelper.h"

#include "engine/ui/Widget.h"

void FlyPropsIconHelper::killFlyEffect() {
    for (auto& [id, effects] : mRunningEffects) {
        while (!effects.empty()) {
            std::shared_ptr<engine::Widget> e = std::move(effects.back());
            effects.pop_back();
            e->stopAllActions();
            e->removeFromParent();
        }
    }
}

void FlyPropsIconHelper::addRunningEffect(int effectId, const std::shared_ptr<engine::Widget>& effect) {
    mRunningEffects[effectId].push_back(effect);
}

size_t FlyPropsIconHelper::runningEffectCount() const {
    size_t n = 0;
    for (const auto& [id, effects] : mRunningEffects) {
        n += effects.size();
    }
    return n;
}
