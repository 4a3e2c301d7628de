#include "core/global/FeatureRegistry.h"
#include "game/soulcard/model/SouldCardManager.h"

// A service below the router: its function id's row stays in the router's table.
void registerSoulcard(FeatureRegistry& r) { r.model<SouldCardManager>(); }
