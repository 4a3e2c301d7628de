/*
 * Hooks the buff table's model into the given feature registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/buff/model/BuffManager.h"

void registerBuff(FeatureRegistry& r) { r.model<BuffManager>(); }
