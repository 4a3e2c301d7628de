/*
 * Registers GrowArmorManager as a model with the feature registry handed in.
 */
#include "core/global/FeatureRegistry.h"
#include "game/growArmor/GrowArmorManager.h"

void registerGrowArmor(FeatureRegistry& r) { r.model<GrowArmorManager>(); }
