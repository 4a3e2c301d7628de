#pragma once
#include <string_view>

#include "core/framework/Controller.h"

// Whether the own role follows its team leader (the team feature sets it).
class TeamFollowController : public Controller {
public:
    static constexpr std::string_view kModuleName = "TeamFollowController";
    explicit TeamFollowController(AppContext& ctx) : Controller(ctx) {}

    bool getIsFollowing() const { return mFollowing; }
    void setIsFollowing(bool on) { mFollowing = on; }
    void onGameRestartedHandler() override { mFollowing = false; }

private:
    bool mFollowing = false;
};
