/*
 * Reads the left-hand weapon tables by prefix and logs the load.
 */
#include "game/figure/model/GrowLeftWeaponManager.h"

GrowLeftWeaponManager::GrowLeftWeaponManager(AppContext& ctx) : Model(ctx), GrowWeaponTables(kTablePrefix) {
    logLoad(kModuleName);
}
