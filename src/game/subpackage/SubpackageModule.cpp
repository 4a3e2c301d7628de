/*
 * Hands the registry its single resource package manager, built without a context.
 */
#include "core/global/FeatureRegistry.h"
#include "game/subpackage/SubPackageManager.h"

void registerSubpackage(FeatureRegistry& r) { r.publish(std::make_unique<SubPackageManager>()); }
