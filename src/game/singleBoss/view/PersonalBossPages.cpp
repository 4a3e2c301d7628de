/*
 * Reports the page's opening and closing to the boss model as events.
 */
#include "game/singleBoss/view/PersonalBossPages.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/model/BossManager.h"

namespace {

using E = BossManager::LocalEvent;

// Drops the event when the context, the modules or the boss model is gone, so a page closed during
// shutdown does not touch them.
void raise(const EventName<>& event) {
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (BossManager* boss = modules ? modules->find<BossManager>() : nullptr) {
        boss->dispatchEvent(event);
    }
}

} // namespace

void SingleBossView::active(const ViewArgs& args) {
    View::active(args);
    raise(E::BOSS_CHANGE_BG);
}

bool SingleBossView::deactive() {
    raise(E::SINGLE_BOSS_MODEL_CLOSE);
    return View::deactive();
}
