#pragma once
#include <string_view>

#include "game/mainui/subCtr/SubUIBaseController.h"

// The expanded main menu, always under the HUD root.
class MainRightTopController : public SubUIBaseController {
public:
    static constexpr std::string_view kModuleName = "MainRightTopController";
    static constexpr const char* kView = "MainRightTopView";

    using SubUIBaseController::SubUIBaseController;
    // Whatever parent is passed.
    void open(View* parent) override;
};
