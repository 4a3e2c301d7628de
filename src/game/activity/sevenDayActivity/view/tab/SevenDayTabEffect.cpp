/*
 * Keeps one effect per caller-owned slot: a filled slot means it is already started, and an empty
 * one makes the next call start it.
 */
#include "game/activity/sevenDayActivity/view/tab/SevenDayTabEffect.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/effect/UIEffectManager.h"

namespace {
constexpr int kAboveOrder = 100;
}

void showSevenDayEffect(std::shared_ptr<engine::Widget>& slot, int64_t effectId,
                        const std::shared_ptr<engine::Widget>& parent, bool on) {
    if (!on) {
        UIEffectManager::disposeIfLive(slot);
        return;
    }
    if (slot) {
        return;
    }
    slot = AppContext::current().modules().get<UIEffectManager>().play(effectId, parent);
    // A play that returned nothing leaves the slot empty, so a later call tries again.
    if (slot) {
        const auto size = parent->getSize();
        slot->setPosition(size.width / 2, size.height / 2);
        slot->setOrder(kAboveOrder);
    }
}
