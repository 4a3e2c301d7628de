#include "core/global/FeatureRegistry.h"
#include "game/props/PropsGridPool.h"
#include "game/props/model/GiftManager.h"
#include "game/props/model/PropsManager.h"

void registerProps(FeatureRegistry& r) {
    r.model<PropsManager>();
    r.model<GiftManager>();
    r.publish(std::make_unique<PropsGridPool>());
}
