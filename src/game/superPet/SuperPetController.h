#pragma once
#include <string_view>

#include "core/framework/Controller.h"

// The divine beasts' controller, as far as the HUD asks: the card pool's window, opened from
// the left column's divine-beast button.
class SuperPetController : public Controller {
public:
    static constexpr std::string_view kModuleName = "SuperPetController";
    static constexpr std::string_view kCardPoolView = "PetCardPoolView";

    explicit SuperPetController(AppContext& ctx) : Controller(ctx) {}
    void listNotification() override {}

    // Opens the card pool's window by its name; until the divine-beast feature registers it
    // the UI manager logs that it does not exist.
    void openPetCardPoolView();
};
