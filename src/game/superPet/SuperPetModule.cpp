#include "core/global/FeatureRegistry.h"
#include "game/superPet/SuperPetController.h"

void registerSuperPet(FeatureRegistry& r) { r.controller<SuperPetController>(); }
