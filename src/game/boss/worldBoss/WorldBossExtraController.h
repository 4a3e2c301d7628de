#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/common/Lifetime.h"
#include "core/framework/Controller.h"
#include "engine/math/Vector3.h"

class EventSet;
class TeamMemberVo;
class WorldBossManager;

namespace WorldBossProtocol {
class SC_WORLD_BOSS_PLAYER_TARGET;
}

// The team and assist side of the world-boss map: adopts the target the server reports for
// the team leader (or the assisted player), follows it on request, stops auto-battle when an
// assist is dissolved, and twice a second lets the member displays check the distances.
class WorldBossExtraController : public Controller {
public:
    static constexpr std::string_view kModuleName = "WorldBossExtraController";
    static constexpr double kMemberCheckPeriod = 0.5;
    // Ground distance from the boss beyond which a member stands far.
    static constexpr double kFarDistance = 3000;

    explicit WorldBossExtraController(AppContext& ctx) : Controller(ctx) {}
    ~WorldBossExtraController() override;

    void registerMsgHandler() override;
    void onGameRestartedHandler() override { stop(); }

    // On entering the world-boss map, and on every scene leave (also when not started).
    void start();
    void stop();

    // The leader target when there is one, else the manager's target boss; 0 for none.
    int64_t getTargetBossTid() const;
    // That boss's spawn point in the current scene's layout.
    std::optional<engine::Vector3> getBossPosition() const;
    bool isFarFrom(const TeamMemberVo* member) const;

    // For tests and leak checks.
    bool isEntered() const { return mEntered; }
    int64_t getLeaderTarget() const { return mTeamLeaderBossTid; }
    bool isMemberCheckRunning() const { return mMemberTimer != 0; }

private:
    void listen(bool on);
    void unlistenModels();
    void onTeamLeaderBossTidChange();
    void onTeamIdChange();
    void onLeaveBossArea(const int64_t& bossTid);
    void onRequestFollowAssist();
    void onAssistTargetChange(const int& oldState, const int64_t& oldTid, const int& reason);
    void startMemberCheck();
    void stopMemberCheck();
    void memberCheckTick();
    void onPlayerTarget(const WorldBossProtocol::SC_WORLD_BOSS_PLAYER_TARGET& msg);

    int64_t mTeamLeaderBossTid = 0;
    bool mEntered = false;
    int64_t mMemberTimer = 0;
    // What the listeners were put on, which may go before this controller.
    EventSet* mRole = nullptr;
    LifetimeToken mRoleToken;
    EventSet* mManager = nullptr;
    LifetimeToken mManagerToken;
    EventSet* mAssist = nullptr;
    LifetimeToken mAssistToken;
};
