/*
 * Registers the world boss's protocol, data model, two controllers and three views with the
 * feature registry, so the rest of the program can reach them through it.
 */
#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "game/boss/BossModes.h"
#include "game/boss/worldBoss/WorldBossController.h"
#include "game/boss/worldBoss/WorldBossExtraController.h"
#include "game/boss/worldBoss/model/WorldBossManager.h"
#include "game/boss/worldBoss/view/WorldBossLogView.h"
#include "game/boss/worldBoss/view/WorldBossSceneInfo.h"
#include "game/boss/worldBoss/view/WorldBossView.h"

// The world boss, a folder of the boss hub: entered from the hub's registration.
void registerWorldBoss(FeatureRegistry& r) {
    r.protocol("WorldBossProtocol");
    r.model<WorldBossManager>();
    r.controller<WorldBossExtraController>();
    // Goes through addBossMode because this controller is one of the hub's boss modes; the extra
    // controller above is registered as a plain one.
    addBossMode<WorldBossController>(r);
    r.view<WorldBossView>(UIRow::of("game/boss/worldBoss/view/WorldBossView", UIDefine::TAB, std::nullopt));
    r.view<WorldBossSceneInfo>(
        UIRow::of("game/boss/worldBoss/view/WorldBossSceneInfo", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<WorldBossLogView>(
        UIRow::of("game/boss/worldBoss/view/WorldBossLogView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
}
