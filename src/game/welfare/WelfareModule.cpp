#include "core/global/FeatureRegistry.h"
#include "game/welfare/model/WelfareManager.h"

void registerWelfare(FeatureRegistry& r) { r.model<WelfareManager>(); }
