#include "core/global/FeatureRegistry.h"
#include "game/autoFight/AutoFightController.h"
#include "game/role/model/AutoFightManager.h"

// The strategies are made by the controller on first choice, one per context.
void registerAutoFight(FeatureRegistry& r) {
    r.model<AutoFightManager>();
    r.controller<AutoFightController>();
}
