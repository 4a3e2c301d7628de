/*
 * Registers the manager of the title records as a model.
 */
#include "core/global/FeatureRegistry.h"
#include "game/title/TitleManager.h"

void registerTitle(FeatureRegistry& r) { r.model<TitleManager>(); }
