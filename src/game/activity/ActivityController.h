#pragma once
#include <string_view>

#include "core/framework/Controller.h"

namespace ActivityProtocol {
class SC_ACTIVITY_STATE;
class SC_ACTIVITY_WEEK_OPEN;
} // namespace ActivityProtocol

// The activity packets beside the limited activities': the per-function activity states and
// the weekly calendar.
class ActivityController : public Controller {
public:
    static constexpr std::string_view kModuleName = "ActivityController";
    explicit ActivityController(AppContext& ctx) : Controller(ctx) {}

protected:
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onActivityStateHandler(const ActivityProtocol::SC_ACTIVITY_STATE& msg);
    void onWeekOpenHandler(const ActivityProtocol::SC_ACTIVITY_WEEK_OPEN& msg);
};
