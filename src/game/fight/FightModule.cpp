#include "core/global/FeatureRegistry.h"
#include "game/fight/model/HurtIdSource.h"

void registerFight(FeatureRegistry& r) { r.publish(std::make_unique<HurtIdSource>()); }
