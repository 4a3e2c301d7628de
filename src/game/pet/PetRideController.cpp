/*
 * Takes the role off its mount in two steps. The request clears the mounted state on the role's
 * data and its scene actor at once, and the fight's leftover action runs on the next frame.
 */
#include "game/pet/PetRideController.h"

#include <functional>

#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/pet/PetRideHooks.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"

void PetRideController::listNotification() {
    addGlobalEventHandler<&PetRideController::onPetRequestRideHandler>(Event::PET_REQUEST_RIDE);
}

void PetRideController::onPetRequestRideHandler(const std::optional<Event::RideRequest>&) {
    RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    if (!role.isUpHorse()) {
        return;
    }
    role.setUpHorse(false);
    // The actor may be missing from the scene; the role's data is already changed by then.
    if (Livething* actor = ctx().modules().get<SceneManager>().getRole()) {
        actor->setUpHorse(false);
    }
    ctx().game().timer().delayToNextFrame([](PetRideController& self, double) { self.onJumpDownHorseComplete(); },
                                          this);
}

void PetRideController::onJumpDownHorseComplete() {
    // Taken before it runs: it may hand in a new one, and a later dismount must not run it again.
    const PetRideHooks& hooks = ctx().modules().get<PetRideHooks>();
    // Both the hook and the action it returns may be empty, and calling an empty std::function
    // throws, so each is checked.
    std::function<void()> complete = hooks.takeJumpDownHorseComplete ? hooks.takeJumpDownHorseComplete() : nullptr;
    if (complete) {
        complete();
    }
}
