/*
 * Opens the card pool window by name through the game's UI.
 */
#include "game/superPet/SuperPetController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"

void SuperPetController::openPetCardPoolView() { ctx().game().ui().open(kCardPoolView); }
