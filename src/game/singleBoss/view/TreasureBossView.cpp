#include "game/singleBoss/view/TreasureBossView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/model/BossManager.h"

namespace {
AppContext& app() { return AppContext::current(); }
} // namespace

void TreasureBossView::active(const ViewArgs& args) {
    View::active(args);
    app().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::BOSS_CHANGE_BG);
}
