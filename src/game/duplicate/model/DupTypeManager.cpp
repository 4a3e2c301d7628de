/*
 * Answers whether a scene is a dungeon of a given type by comparing that type with the catalogue's
 * entry for the scene; without a SceneManager, scene id 0 is looked up.
 */
#include "game/duplicate/model/DupTypeManager.h"

#include "core/global/ModulesDefine.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/scene/SceneManager.h"

bool DupTypeManager::isInDup(DupConst::DupType dupType) const {
    const auto* scene = ctx().modules().find<SceneManager>();
    return isTargetDup(dupType, scene ? scene->curSceneTid() : 0);
}

bool DupTypeManager::isTargetDup(DupConst::DupType dupType, int64_t sceneTid) const {
    return ctx().modules().get<DupMainManager>().getDupTypeBySceneId(sceneTid) == dupType;
}
