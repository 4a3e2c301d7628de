#include "core/global/FeatureRegistry.h"
#include "game/roleInfo/model/RoleInfoManager.h"

void registerRoleInfo(FeatureRegistry& r) { r.model<RoleInfoManager>(); }
