/*
 * Registers the award package model with the feature registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/reward/model/RewardPackageManager.h"

void registerReward(FeatureRegistry& r) { r.model<RewardPackageManager>(); }
