/*
 * Publishes the cooldown manager, built on the registry's own context.
 */
#include "core/global/FeatureRegistry.h"
#include "game/cool/CoolManager.h"

void registerCool(FeatureRegistry& r) { r.publish(std::make_unique<CoolManager>(r.ctx())); }
