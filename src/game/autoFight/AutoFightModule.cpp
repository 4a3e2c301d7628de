#include "core/global/FeatureRegistry.h"
#include "game/autoFight/model/AutoFightManager.h"

void registerAutoFight(FeatureRegistry& r) { r.model<AutoFightManager>(); }
