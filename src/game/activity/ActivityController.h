#pragma once
#include <string_view>

#include "core/framework/Controller.h"

namespace ActivityProtocol {
class SC_ACTIVITY_STATE;
} // namespace ActivityProtocol

// The activity packets beside the limited activities': the per-function activity states.
class ActivityController : public Controller {
public:
    static constexpr std::string_view kModuleName = "ActivityController";
    explicit ActivityController(AppContext& ctx) : Controller(ctx) {}

protected:
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onActivityStateHandler(const ActivityProtocol::SC_ACTIVITY_STATE& msg);
};
