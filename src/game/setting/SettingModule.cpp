/*
 * Registers the player's settings as a model of the feature registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/setting/SettingsManager.h"

void registerSetting(FeatureRegistry& r) { r.model<SettingsManager>(); }
