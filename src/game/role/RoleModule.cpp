#include "core/global/FeatureRegistry.h"
#include "game/role/FlyController.h"
#include "game/role/JumpController.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"

void registerRole(FeatureRegistry& r) {
    r.model<RoleManager>();
    r.publish(std::make_unique<RoleProxy>(r.ctx()));
    r.controller<FlyController>();
    r.controller<JumpController>();
}
