#pragma once
#include <string_view>

#include "core/framework/Controller.h"

// Whether the own role follows another player (the follow feature sets it).
class FollowController : public Controller {
public:
    static constexpr std::string_view kModuleName = "FollowController";
    explicit FollowController(AppContext& ctx) : Controller(ctx) {}

    bool getIsFollowing() const { return mFollowing; }
    void setIsFollowing(bool on) { mFollowing = on; }
    void onGameRestartedHandler() override { mFollowing = false; }

private:
    bool mFollowing = false;
};
