/*
 * Registers the make-up manager as a model in the feature registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/makeUp/model/MakeUpManager.h"

void registerMakeUp(FeatureRegistry& r) { r.model<MakeUpManager>(); }
