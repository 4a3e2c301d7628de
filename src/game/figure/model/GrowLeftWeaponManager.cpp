#include "game/figure/model/GrowLeftWeaponManager.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"

GrowLeftWeaponManager::GrowLeftWeaponManager(AppContext& ctx) : GrowWeaponManager(ctx, kTablePrefix) {
    logLoad(kModuleName);
}

int64_t GrowLeftWeaponManager::handFunctionId() const { return ModuleOpenConst::FunctionId::LeftWeapon; }

void GrowLeftWeaponManager::parseGrowLeftWeapon(const std::vector<pt::pt_grow_weapon>& skinList, int64_t totalFight,
                                                const std::vector<pt::pt_kv>& spiritList, int64_t figureTid,
                                                int64_t spiritFight) {
    parseWeaponList(skinList, "SC_GROW_LEFT_WEAPON");
    parseSpiritList(spiritList);
    finishFullState(totalFight, figureTid, spiritFight);
}

// One way only: the right hand reads these sums and never calls back.
void GrowLeftWeaponManager::afterSums() {
    if (auto* right = ctx().modules().find<GrowRightWeaponManager>()) {
        right->calAddAtt();
    }
}
