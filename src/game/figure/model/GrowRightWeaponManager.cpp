/*
 * Adds the soul table to the right-hand weapon tables and decides whether the soul window may
 * open.
 */
#include "game/figure/model/GrowRightWeaponManager.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

GrowRightWeaponManager::GrowRightWeaponManager(AppContext& ctx) : Model(ctx), GrowWeaponTables(kTablePrefix) {
    // Read before logLoad, so the soul rows count in the logged total and time.
    eachRow(std::string(kSoulTable), [this](int64_t key, const cfg::View& row) { mSouls.try_emplace(key, key, row); });
    logLoad(kModuleName);
}

// Without a ModuleOpenManager the souls count as locked.
bool GrowRightWeaponManager::isOpenSoul() const {
    auto* unlock = ctx().modules().find<ModuleOpenManager>();
    return unlock && unlock->getIsModuleOpenByTid(ModuleOpenConst::FunctionId::RightWeaponSoul) && mHasActiveWeapon;
}
