#include "game/figure/model/GrowRightWeaponManager.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

bool GrowRightWeaponManager::isOpenSoul() const {
    auto* unlock = ctx().modules().find<ModuleOpenManager>();
    return unlock && unlock->getIsModuleOpenByTid(ModuleOpenConst::FunctionId::RightWeaponSoul) && mHasActiveWeapon;
}
