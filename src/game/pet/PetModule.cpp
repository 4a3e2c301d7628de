/*
 * Registers the pet feature's two models and its ride controller with the feature registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/pet/PetRideController.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/pet/model/PetInfoManager.h"

void registerPet(FeatureRegistry& r) {
    r.model<PetInfoManager>();
    r.model<PetEquipManager>();
    r.controller<PetRideController>();
}
