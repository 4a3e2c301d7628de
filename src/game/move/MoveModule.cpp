/*
 * Registers the model holding the player's steering state with the registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/move/RoleMoveOperateManager.h"

void registerMove(FeatureRegistry& r) { r.model<RoleMoveOperateManager>(); }
