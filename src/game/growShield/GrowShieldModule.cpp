/*
 * Registers GrowShieldManager as a model with the feature registry handed in.
 */
#include "core/global/FeatureRegistry.h"
#include "game/growShield/GrowShieldManager.h"

void registerGrowShield(FeatureRegistry& r) { r.model<GrowShieldManager>(); }
