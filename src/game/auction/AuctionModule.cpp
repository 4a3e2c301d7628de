#include "core/global/FeatureRegistry.h"
#include "game/auction/model/AuctionManager.h"

void registerAuction(FeatureRegistry& r) { r.model<AuctionManager>(); }
