/*
 * Registers the guide's model by type, leaving its construction to the registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/dailyDo/model/BeStrongManager.h"

void registerDailyDo(FeatureRegistry& r) { r.model<BeStrongManager>(); }
