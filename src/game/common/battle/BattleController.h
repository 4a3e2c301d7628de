#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"

// Opens the countdown of a timed fight, holding the own character meanwhile, and closes it
// when the fight starts or the scene is left.
class BattleController : public Controller {
public:
    static constexpr std::string_view kModuleName = "BattleController";
    static constexpr std::string_view kStartSound = "ui_df_star";

    explicit BattleController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;
    void onGameRestartedHandler() override;

    void onShowStartCountDownHandler(int64_t seconds, std::optional<bool> lock);
    void onCloseStartCountDownHandler();
    void onLeaveSceneHandler();
};
