/*
 * Registers the item service and the gift packs as models.
 */
#include "core/global/FeatureRegistry.h"
#include "game/props/model/GiftManager.h"
#include "game/props/model/PropsManager.h"

void registerProps(FeatureRegistry& r) {
    r.model<PropsManager>();
    r.model<GiftManager>();
}
