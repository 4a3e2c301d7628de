#pragma once
#include <string_view>

#include "core/framework/Controller.h"
#include "game/role/RoleEvents.h"

// The own role's flight, as far as the fight needs it: a request to leave flight puts the
// role on the ground and then runs the request's continuation. Taking off comes with the
// flight feature; until then such a request changes nothing.
class FlyController : public Controller {
public:
    static constexpr std::string_view kModuleName = "FlyController";
    explicit FlyController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;

    void onRequestChangeFlyStateHandler(const Event::FlyStateRequest& request);

    // Whether the HUD offers the flight controls; the flight feature allows them (off at start).
    bool canShowFlyView() const { return mCanShowFlyView; }
    void setCanShowFlyView(bool on) { mCanShowFlyView = on; }

private:
    bool mCanShowFlyView = false;
};
