/*
 * Fills a world boss record from its table rows and looks up its level on demand among the scene's
 * monster templates.
 */
#include "game/boss/worldBoss/model/vo/WorldBossBaseVo.h"

#include "core/common/AppContext.h"
#include "core/global/ConfigView.h"
#include "core/global/ModulesDefine.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterBaseVo.h"

void WorldBossBaseVo::parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow) {
    BossBaseVo::parseConfigData(floor, floorRow, bossRow);
    mNeedLv = floorRow.getInt("join_lev");
    // Only the value 1 marks a peace floor.
    mIsPeace = floorRow.getInt("is_mild") == 1;
}

int64_t WorldBossBaseVo::getBossLv() const {
    if (mBossLv) {
        return *mBossLv;
    }
    // The context, the modules, the scene manager or the template may each be absent, so null
    // travels down the chain and is tested once.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    const SceneManager* scene = modules ? modules->find<SceneManager>() : nullptr;
    const MonsterBaseVo* monster = scene ? scene->getMonsterBaseDataByTid(getBossTid()) : nullptr;
    if (!monster) {
        return 0;
    }
    mBossLv = monster->getLevel();
    return *mBossLv;
}
