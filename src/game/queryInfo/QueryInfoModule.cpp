/*
 * Registers the player-query model with the feature registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/queryInfo/model/QueryInfoManager.h"

void registerQueryInfo(FeatureRegistry& r) { r.model<QueryInfoManager>(); }
