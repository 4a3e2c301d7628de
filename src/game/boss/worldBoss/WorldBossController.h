#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/Lifetime.h"
#include "game/boss/BossModes.h"

class WorldBossManager;
class EventSet;

namespace WorldBossProtocol {
class SC_WORLD_BOSS_INFO;
class SC_WORLD_BOSS_INFORM;
class SC_WORLD_BOSS_DEAD_REC;
class SC_WORLD_BOSS_HURT;
class SC_WORLD_BOSS_PLAYER_HURT;
class SC_BOSS_LEFT_TIMES;
class SC_WORLD_BOSS_DROP_REC;
} // namespace WorldBossProtocol

// The world boss's mode controller: carries its packets between the server and
// `WorldBossManager`, asks for the boss list on the first scene entry, sets up auto-battle in
// the map, confirms leaving, reopens the hub on the world-boss tab afterwards, switches the
// HUD's watched-boss icon and holds back the item pop-up while a killed boss's drops show.
class WorldBossController : public BossModeController {
public:
    static constexpr std::string_view kModuleName = "WorldBossController";
    static constexpr std::string_view kGainPropsView = "GainPropsView";

    explicit WorldBossController(AppContext& ctx);
    ~WorldBossController() override;

    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

    void enterBoss(std::optional<SceneConst::SceneType> pre) override;
    void exitBoss() override;
    bool offersLoadingData() const override { return true; }
    bool offersOpenView() const override { return true; }
    bool offersExitHandler() const override { return true; }
    void loadingData() override;
    void openView(SceneConst::SceneType sceneType) override;
    void onExitBossHandler() override;

    // For tests and leak checks.
    bool isAssistVisit() const { return mAssistVisit; }
    bool isHoldingGainProps() const { return mHoldingGainProps; }

private:
    void listenManager(bool on);
    void listenRole();

    void onRequestEnterBossHomeMap(const std::optional<int64_t>& bossTid);
    void onRequestKillLog(const int64_t& bossTid);
    void updateWatchIcon();
    void onRequestListInfo();
    void onRequestDropList();
    void onLevelChange();
    void onLeaveScene();
    void onRolePosReset(const int64_t& playerId);
    void onOpenUIListChange(const std::string& name);
    void adoptAssistTarget();
    void holdGainProps(bool hold);

    void onWorldBossInfo(const WorldBossProtocol::SC_WORLD_BOSS_INFO& msg);
    void onWorldBossInform(const WorldBossProtocol::SC_WORLD_BOSS_INFORM& msg);
    void onWorldBossDeadRec(const WorldBossProtocol::SC_WORLD_BOSS_DEAD_REC& msg);
    void onWorldBossHurt(const WorldBossProtocol::SC_WORLD_BOSS_HURT& msg);
    void onWorldBossPlayerHurt(const WorldBossProtocol::SC_WORLD_BOSS_PLAYER_HURT& msg);
    void onBossLeftTimes(const WorldBossProtocol::SC_BOSS_LEFT_TIMES& msg);
    void onWorldBossDropRec(const WorldBossProtocol::SC_WORLD_BOSS_DROP_REC& msg);

    WorldBossManager& manager();

    // What the listeners were put on, which may go before this controller.
    WorldBossManager* mManager = nullptr;
    LifetimeToken mManagerToken;
    EventSet* mRole = nullptr;
    LifetimeToken mRoleToken;

    // Set while the visit in the map is made as an assistant; cleared on the next entry and
    // once the hub has not been reopened for it.
    bool mAssistVisit = false;
    bool mInBoss = false;
    bool mHoldingGainProps = false;
};
