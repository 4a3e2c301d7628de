/*
 * Declares the controller that opens and closes the target heads; both calls use kView, so the
 * name must match the view's registration.
 */
#pragma once
#include <string_view>

#include "game/mainui/subCtr/SubUIBaseController.h"

// The target heads, by name.
class TargetHeadController : public SubUIBaseController {
public:
    static constexpr std::string_view kModuleName = "TargetHeadController";
    static constexpr const char* kView = "TargetHeadShowView";

    using SubUIBaseController::SubUIBaseController;
    void open(View* parent) override;
    void close();
};
