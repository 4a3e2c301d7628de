#include "game/role/model/RoleManager.h"

#include "core/global/ModulesDefine.h"

RoleManager* RoleManager::find() {
    ModulesDefine* modules = AppContext::current().modulesOrNull();
    return modules ? modules->find<RoleManager>("RoleManager") : nullptr;
}
