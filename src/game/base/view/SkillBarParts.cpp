/*
 * Links skill buttons to the cooldown and auto-battle managers, which are fetched from the context
 * at each call. Nothing is stored here: the running effect lives in the caller's pointer, which
 * must be the same one each time.
 */
#include "game/base/view/SkillBarParts.h"

#include <optional>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/StatePicture.h"
#include "game/cool/CoolEntry.h"
#include "game/cool/CoolManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/AutoFightManager.h"

namespace SkillBarParts {

namespace {
constexpr int64_t kAutoFightEffect = 8002;
} // namespace

void centre(const engine::Widget::Ptr& effect, const engine::Widget::Ptr& holder) {
    const auto size = holder->getSize();
    effect->setPosition(size.width / 2, size.height / 2);
}

CoolEntry* coolingRecord(int64_t skillId) {
    auto& cools = app().modules().get<CoolManager>();
    // Id 0 stands for no skill and is answered before the manager is asked.
    if (skillId == 0 || !cools.isCoolSkill(skillId)) {
        return nullptr;
    }
    return cools.getCoolData(skillId);
}

void showAutoFight(const engine::Widget::Ptr& picture, const engine::Widget::Ptr& button, engine::Widget::Ptr& effect) {
    const bool on = app().modules().get<AutoFightManager>().getIsAutoFight();
    if (auto states = std::dynamic_pointer_cast<engine::StatePicture>(picture)) {
        states->setState(on ? 1 : 0);
    }
    if (!on) {
        UIEffectManager::disposeIfLive(effect);
    } else if (!effect) {
        effect = app().modules().get<UIEffectManager>().play(kAutoFightEffect, button);
        centre(effect, button);
    }
}

bool startAutoFight() {
    auto& autoFight = app().modules().get<AutoFightManager>();
    // Cleared before the event goes out, because its handlers run inside the dispatch and would
    // otherwise still find the flag set.
    autoFight.setIgnoreAutoFight(false);
    app().globalEvents().dispatchEvent(Event::START_AUTO_FIGHT, std::nullopt, std::optional<bool>(true));
    return autoFight.getIsAutoFight();
}

} // namespace SkillBarParts
