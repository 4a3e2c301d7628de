#pragma once
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"

namespace ActivityProtocol {
class SC_ACTIVITY_STATE;
class SC_ACTIVITY_WEEK_OPEN;
class SC_ACTIVITY_ODD_TIME_NOTIFI;
} // namespace ActivityProtocol
struct OddTimeNotifi;

// The activity packets beside the limited activities': the per-function activity states, the
// countdown notice and the weekly calendar; and every activity-state change becomes the HUD's
// entry refresh while the HUD is up.
class ActivityController : public Controller {
public:
    static constexpr std::string_view kModuleName = "ActivityController";
    static constexpr std::string_view kOddTimeView = "ActivityOddTimeNotifiView";
    explicit ActivityController(AppContext& ctx) : Controller(ctx) {}

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onActivityStateHandler(const ActivityProtocol::SC_ACTIVITY_STATE& msg);
    void onWeekOpenHandler(const ActivityProtocol::SC_ACTIVITY_WEEK_OPEN& msg);
    void onOddTimeNotifiHandler(const ActivityProtocol::SC_ACTIVITY_ODD_TIME_NOTIFI& msg);
    void onOpenOddTimeView(const OddTimeNotifi& notifi);
    void showOddTime(const OddTimeNotifi& notifi);
    void onMainUIFinish(const std::optional<bool>& isModeChange, const bool& second);
    void onMainHide();
    void onActivityStateUpdate();
    void onLeaveScene();

    bool mIsInitMainUI = false;
};
