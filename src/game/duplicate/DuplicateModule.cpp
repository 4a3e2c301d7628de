#include "core/global/FeatureRegistry.h"
#include "game/duplicate/model/DupMainManager.h"

void registerDuplicate(FeatureRegistry& r) { r.model<DupMainManager>(); }
