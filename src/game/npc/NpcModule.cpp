/*
 * Registers the model holding the NPC interaction state with the registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/npc/NpcInteractiveManager.h"

void registerNpc(FeatureRegistry& r) { r.model<NpcInteractiveManager>(); }
