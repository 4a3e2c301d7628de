#pragma once
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/pet/PetEvents.h"

// Mounting and dismounting the own role, as far as the fight needs it: a ride request while
// the role rides takes it off its mount, and the next frame runs the action the fight left
// for the end of the dismount (once). Mounting comes with the mount feature; until then a
// request on foot changes nothing.
class PetRideController : public Controller {
public:
    static constexpr std::string_view kModuleName = "PetRideController";
    explicit PetRideController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;

    void onPetRequestRideHandler(const std::optional<Event::RideRequest>& request);

private:
    void onJumpDownHorseComplete();
};
