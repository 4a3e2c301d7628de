/*
 * Declares the controller that opens and closes the skill panel; it holds no view pointer, so
 * kView is its only link to the panel.
 */
#pragma once
#include <string_view>

#include "game/mainui/subCtr/SubUIBaseController.h"

// The skill panel, by name.
class SkillHoldController : public SubUIBaseController {
public:
    static constexpr std::string_view kModuleName = "SkillHoldController";
    static constexpr const char* kView = "SkillHoldView";

    using SubUIBaseController::SubUIBaseController;
    void open(View* parent) override;
    void close();
};
