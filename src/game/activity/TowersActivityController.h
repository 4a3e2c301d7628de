#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

namespace ActivityProtocol {
class SC_TOWER_ACTIVITY_PANEL;
}

// The towers activity's packets, its window and the unlock checks of its icon.
class TowersActivityController : public Controller {
public:
    static constexpr std::string_view kModuleName = "TowersActivityController";
    static constexpr std::string_view kView = "TowersActivityView";
    explicit TowersActivityController(AppContext& ctx) : Controller(ctx) {}
    void init() override;
    void listNotification() override;
    void registerMsgHandler() override;

    // The window's claim button.
    void onReqGetReward();

protected:
    void onGameRestartedHandler() override;

private:
    void onPanelHandler(const ActivityProtocol::SC_TOWER_ACTIVITY_PANEL& msg);
    void onReqEventInfo();
    // The opener: 1 the HUD icon, 2 the trial-tower window.
    void onOpenView(const std::optional<int64_t>& type);
    void onCheckOpen();
};
