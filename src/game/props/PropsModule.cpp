#include "core/global/FeatureRegistry.h"
#include "game/props/PropsGridPool.h"
#include "game/props/model/PropsManager.h"

void registerProps(FeatureRegistry& r) {
    r.model<PropsManager>();
    r.publish(std::make_unique<PropsGridPool>());
}
