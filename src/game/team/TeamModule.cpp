#include "core/global/FeatureRegistry.h"
#include "game/team/model/TeamManager.h"

void registerTeam(FeatureRegistry& r) { r.model<TeamManager>(); }
