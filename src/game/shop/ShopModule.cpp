#include "core/global/FeatureRegistry.h"
#include "game/shop/model/ShopManager.h"

void registerShop(FeatureRegistry& r) { r.model<ShopManager>(); }
