#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/singleBoss/PersonalBossController.h"

namespace SingleBossProtocol {
class SC_DUP_TREASURE_HUNTING_GROUND_INFO;
class SC_DUP_TREASURE_HUNTING_GROUND_BOSS_COUNT_CHANGE;
class SC_DUP_TREASURE_HUNTING_GROUND_GET_RESULT;
} // namespace SingleBossProtocol

class TreasureBossManager;
struct BagUpdateRecord;

// The treasure hunting ground's mode controller: its packets, the window's requests, the
// red-point checks on bag, rebirth and unlock changes, the start of auto-battle in the scene,
// the exit countdown after the last boss and the visit's result.
class TreasureBossController : public PersonalBossController {
public:
    static constexpr std::string_view kModuleName = "TreasureBossController";
    static constexpr std::string_view kTraceView = "TreasureBossTraceView";
    static constexpr std::string_view kResultView = "TreasureBossResultView";
    static constexpr double kStartFightDelay = 2.0;
    static constexpr int64_t kExitCountdown = 15;
    static constexpr int64_t kStartCountdown = 3;
    // Where auto-battle heads in the treasure scene.
    static constexpr double kFightX = 216997;
    static constexpr double kFightY = 218149;

    explicit TreasureBossController(AppContext& ctx);
    ~TreasureBossController() override;

    void loadingData() override;
    void enterBoss(std::optional<SceneConst::SceneType> pre) override;
    void exitBoss() override;
    void onExitBossHandler() override;
    // Leaves the scene.
    void reqExitScene();
    // Asks for the visit's awards, once per ended trace.
    void reqResultAwardList();

    bool isStartFightPending() const { return mStartFightTimer != 0; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    TreasureBossManager& model() const;
    void listenRole();
    void killStartFight();
    void startFight();

    void onSCPanelInfoMsgHandler(const SingleBossProtocol::SC_DUP_TREASURE_HUNTING_GROUND_INFO& msg);
    void onTraceMsgInfoHandler(const SingleBossProtocol::SC_DUP_TREASURE_HUNTING_GROUND_BOSS_COUNT_CHANGE& msg);
    void onResultMsgHandler(const SingleBossProtocol::SC_DUP_TREASURE_HUNTING_GROUND_GET_RESULT& msg);

    void onReqEnterFight(const int64_t& bossTid, const int& times);
    void onReqGetTenAward(const int64_t& bossTid);
    void onReqCallBoss(const int& count);
    void onItemUpdateHandler(const BagUpdateRecord& record);
    void onLevelChangeHandler();
    void onUpdateNewModuleHandlder(const std::vector<int64_t>& list);

    std::vector<Removal> mLifeListeners;
    std::vector<Removal> mRoleListeners;
    bool mFirstInfo = true;
    int64_t mStartFightTimer = 0;
    // Set by the result request of an ended trace; cleared when new bosses come, on leaving
    // and on restart, so that one visit's awards are asked for once.
    bool mResultAsked = false;
    std::optional<SceneConst::SceneType> mPreScene;
};
