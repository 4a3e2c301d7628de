#include "game/role/model/RoleManager.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"

RoleManager* RoleManager::find() {
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    return modules ? modules->find<RoleManager>() : nullptr;
}

void RoleManager::clear() {
    mRoleBaseVo = RoleBaseVo{};
    mRoleVo.clear();
    mLockTime.reset();
    mNextTpTime = 0;
}
