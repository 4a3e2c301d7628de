#pragma once
#include <cstdint>
#include <string_view>

#include "game/mainui/subCtr/SubUIBaseController.h"

// The cast bar of the own role's casts that are not gatherings.
class SingBarController : public SubUIBaseController {
public:
    static constexpr std::string_view kModuleName = "SingBarController";
    static constexpr const char* kView = "SingBar";

    using SubUIBaseController::SubUIBaseController;
    void init() override;
    void onGameRestartedHandler() override;

private:
    void listenRole();
    void onStartSing(const int64_t& skillId);
    void onStopSing();
};
