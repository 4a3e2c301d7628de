#include "game/role/RoleProxy.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"

engine::Vector3 RoleProxy::getPosition3D() const {
    const auto* scene = mCtx.modules().find<SceneManager>();
    const Livething* role = scene ? scene->getRole() : nullptr;
    return role ? role->getPosition() : engine::Vector3();
}
