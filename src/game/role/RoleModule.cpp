#include "core/global/FeatureRegistry.h"
#include "game/role/model/RoleManager.h"

void registerRole(FeatureRegistry& r) { r.model<RoleManager>(); }
