/*
 * Adds the limited offer's model to the registry passed in.
 */
#include "core/global/FeatureRegistry.h"
#include "game/skyPreferential/model/SkyPreferentialManager.h"

void registerSkyPreferential(FeatureRegistry& r) { r.model<SkyPreferentialManager>(); }
