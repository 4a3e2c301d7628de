#include "game/role/model/RoleManager.h"

#include "core/global/ModulesDefine.h"

RoleManager* RoleManager::find() {
    return findPublished<RoleManager>("RoleManager");
}
