#include "game/boss/worldBoss/view/WorldBossSceneInfo.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/worldBoss/WorldBossEvents.h"

namespace {

AppContext& app() { return AppContext::current(); }
BossManager& boss() { return app().modules().get<BossManager>(); }

} // namespace

void WorldBossSceneInfo::active(const ViewArgs& args) {
    View::active(args);
    onTriggerChange();
}

bool WorldBossSceneInfo::deactive() {
    mBossTid.reset();
    return View::deactive();
}

void WorldBossSceneInfo::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    boss().addEventListener<&WorldBossSceneInfo::onTriggerChange>(BossManager::LocalEvent::BOSS_TRIGGER_CHANGE, this);
}

void WorldBossSceneInfo::removeAllGlobalEventHandler() {
    boss().removeEventListener<&WorldBossSceneInfo::onTriggerChange>(BossManager::LocalEvent::BOSS_TRIGGER_CHANGE,
                                                                     this);
    View::removeAllGlobalEventHandler();
}

void WorldBossSceneInfo::onTriggerChange() { mBossTid = boss().getBossTidForTrigger(); }

void WorldBossSceneInfo::onFollowClick() { app().globalEvents().dispatchEvent(Event::REQUEST_FOLLOW_ASSIST); }
