#include "core/global/FeatureRegistry.h"
#include "game/activitycenter/model/ActivityCenterManager.h"

void registerActivitycenter(FeatureRegistry& r) { r.model<ActivityCenterManager>(); }
