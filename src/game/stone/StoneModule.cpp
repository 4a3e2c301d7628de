#include "core/global/FeatureRegistry.h"
#include "game/stone/model/StoneManager.h"

void registerStone(FeatureRegistry& r) { r.model<StoneManager>(); }
