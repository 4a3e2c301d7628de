/*
 * Keeps a follow flag that outside code sets and reads, and clears it in two cases: on the global
 * event TEAM_FOLLOW_STOP, through the handler bound in listNotification, and on a game restart.
 */
#pragma once
#include <string_view>

#include "core/framework/Controller.h"
#include "game/team/TeamEvents.h"

// Whether the own role follows its team leader (the team feature sets it).
class TeamFollowController : public Controller {
public:
    static constexpr std::string_view kModuleName = "TeamFollowController";
    explicit TeamFollowController(AppContext& ctx) : Controller(ctx) {}

    bool getIsFollowing() const { return mFollowing; }
    void setIsFollowing(bool on) { mFollowing = on; }
    void onGameRestartedHandler() override { mFollowing = false; }

protected:
    void listNotification() override { addGlobalEventHandler<&TeamFollowController::onFollowStop>(Event::TEAM_FOLLOW_STOP); }

private:
    void onFollowStop() { mFollowing = false; }
    bool mFollowing = false;
};
