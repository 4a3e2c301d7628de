#include "game/scene/SceneTypeManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"

namespace {
int64_t currentSceneTid(AppContext& ctx) {
    const auto* scene = ctx.modules().find<SceneManager>();
    return scene ? scene->getCurSceneBaseVo().getTid() : 0;
}
} // namespace

bool SceneTypeManager::isInCampHome() const {
    const auto& homes = SceneConst::CampHomeSceneTidList;
    return std::find(homes.begin(), homes.end(), currentSceneTid(ctx())) != homes.end();
}

bool SceneTypeManager::isInSelfCampScene() const {
    const auto* role = ctx().modules().find<RoleManager>();
    const int64_t camp = role ? role->getRoleVo().getCampId() : 0;
    const auto& homes = SceneConst::CampHomeSceneTidList;
    if (camp < 1 || camp > int64_t(homes.size())) {
        return false;
    }
    return currentSceneTid(ctx()) == homes[size_t(camp - 1)];
}
