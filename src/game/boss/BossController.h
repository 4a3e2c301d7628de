#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/common/Lifetime.h"
#include "core/framework/Controller.h"
#include "game/boss/model/BossManager.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"

class View;
struct ViewTargetRecord;
struct GiftParams;
class DynValue;

namespace BossProtocol {
class SC_BOSS_BELONG_UPDATE;
}

// The boss hub's controller: drives the mode registry as the player enters and leaves boss
// scenes, opens the hub and its drop and gift windows, reports boss areas to the server,
// picks the boss auto-battle goes for, warns at the world boss, announces watched bosses
// before they revive and folds the modes' red points into the hub's HUD red point.
class BossController : public Controller {
public:
    static constexpr std::string_view kModuleName = "BossController";
    using SceneType = SceneConst::SceneType;
    // Watched bosses are looked at every second, the world-boss fight every two.
    static constexpr double kWatchPeriod = 1;
    static constexpr double kFightCheckPeriod = 2;
    static constexpr double kAutoFightDelay = 1;

    explicit BossController(AppContext& ctx);
    ~BossController() override;

    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

    // For tests and leak checks.
    bool isWatchTimerRunning() const { return mWatchTimer != 0; }
    bool isFightCheckRunning() const { return mFightTimer != 0; }
    bool hasPendingAutoFight() const { return mDelayTimer != 0; }
    std::optional<SceneType> getPreSceneType() const { return mPreSceneType; }

private:
    struct HeldView {
        View* view = nullptr;
        LifetimeToken token;
        bool isOpen() const { return view != nullptr && !token.expired(); }
    };

    void onEnterSceneSuccess();
    void enterBossScene(SceneType sceneType, std::optional<SceneType> pre);
    void leaveBossScene(SceneType sceneType);
    void cleanUp();
    void restart();

    void onEnterBossArea(const int64_t& bossTid);
    void onLeaveBossArea(const int64_t& bossTid);
    void onRequestOpenBoss(const SceneType& sceneType, const DynValue& params);
    void onHubClose(const ViewTargetRecord&);
    void closeHub();
    void onRequestExitBossMap();
    void onRequestEnterBossArea(const int64_t& bossTid);
    void onSceneTriggerEnter(const SceneTriggerEvent& e);
    void onSceneTriggerLeave(const SceneTriggerEvent& e);
    void onRequestGiftView(const GiftParams& params);
    void onGiftClose(const ViewTargetRecord&);
    void onCommonExit();
    void onRequestAutoFight(const std::optional<int64_t>& bossTid, const bool& isDelay);
    void onInteractiveThing();
    void onFightStateChange();
    void onRelived();
    void fightCheckTick();
    void stopFightCheck();
    void cancelDelayedAutoFight();

    void restartWatchTimer();
    void stopWatchTimer();
    void watchTick();
    void showWatchAlert(const BossManager::WatchCandidate& candidate);

    void onOpenAllDropView(const OpenAllDropArgs& args);
    void onOpenDropShowView();
    void onDropShowClose(const ViewTargetRecord&);
    void onRedPointChange();

    void onBossBelongUpdate(const BossProtocol::SC_BOSS_BELONG_UPDATE& msg);

    void listenRole(bool on);

    // What the listeners were put on, which may go before this controller.
    BossManager* mBoss = nullptr;
    LifetimeToken mBossToken;
    EventSet* mRole = nullptr;
    LifetimeToken mRoleToken;

    std::optional<SceneType> mPreSceneType;
    bool mWatchListRead = false;
    bool mInBossScene = false;
    int64_t mWatchTimer = 0;
    int64_t mFightTimer = 0;
    int64_t mDelayTimer = 0;
    std::optional<AutoFightVo> mDelayedRequest;
    std::optional<BossManager::WatchCandidate> mPendingAlert;
    HeldView mHub;
    HeldView mGift;
    HeldView mDropShow;
    std::optional<bool> mLastRedPoint;
};
