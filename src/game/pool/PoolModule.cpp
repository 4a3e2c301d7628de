/*
 * Publishes one newly made ObjectPool, handed over as a unique_ptr, through the feature registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/pool/ObjectPool.h"

void registerPool(FeatureRegistry& r) { r.publish(std::make_unique<ObjectPool>()); }
