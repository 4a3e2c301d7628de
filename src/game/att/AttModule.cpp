/*
 * Registers the attribute model with the feature registry it is given.
 */
#include "core/global/FeatureRegistry.h"
#include "game/att/model/AttManager.h"

void registerAtt(FeatureRegistry& r) { r.model<AttManager>(); }
