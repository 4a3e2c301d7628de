#include "core/global/FeatureRegistry.h"
#include "game/soulcard/model/SouldCardManager.h"

void registerSoulcard(FeatureRegistry& r) { r.model<SouldCardManager>(); }
