/*
 * Registers the path finder's manager as a model in the feature registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/findPath/FindPathManager.h"

void registerFindPath(FeatureRegistry& r) { r.model<FindPathManager>(); }
