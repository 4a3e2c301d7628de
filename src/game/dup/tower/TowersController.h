#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/duplicate/DupEvents.h"
#include "game/plot/PlotEvents.h"
#include "game/scene/SceneConst.h"

namespace TowerProtocol {
class SC_DUP_TOWER;
class SC_DUP_TOWER_UPDATE;
class SC_DUP_TOWER_TRACE;
class SC_DUP_TOWER_REPORT;
class SC_DUP_TOWER_ATTR_UPDATE;
class SC_DUP_TOWER_STAR_UPDATE;
class SC_DUP_TOWER_RANK_AWARD;
} // namespace TowerProtocol
struct FightChangeRecord;

// The trial tower: its packets into TowersManager, the requests its views send as model
// events, and a floor run from entry (hub closed, first-entry story, start countdown with the
// role held still) to the settlement window, the next floor, replay or exit, and the hub
// reopened on the tower tab afterwards.
//
// The role is held from the start countdown until its end action runs. The countdown window
// and the next-floor notice close on leaving without running it, so the controller remembers
// that it holds the role and lets go on leaving a tower scene and on a restart.
class TowersController : public Controller {
public:
    static constexpr std::string_view kModuleName = "TowersController";
    static constexpr std::string_view kCompleteView = "TowerCompleteView";
    static constexpr std::string_view kOddDescView = "TowerOddDescView";
    static constexpr std::string_view kStarWarmingView = "TowerOddStarWarmingView";
    static constexpr std::string_view kAttView = "TowerAttView";
    static constexpr std::string_view kStartBattleView = "StartBattle";
    // Seconds after a won floor until the settlement opens without the pick-up.
    static constexpr double kCompleteDelay = 9.0;

    explicit TowersController(AppContext& ctx) : Controller(ctx) {}
    ~TowersController() override;

    // The facing angle of a direction in whole degrees, rounded up: 0 forward (+z), 90 toward
    // +x; 0 for a direction with no ground part.
    static int64_t facingAngle(double x, double y, double z);

    bool isHoldingRole() const { return mHoldsRole; }
    std::optional<bool> completionFlag() const { return mComplete; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onEnterSceneHandler();
    void onRequestList();
    void onRequestEnterHandler();
    void enterScene(const std::optional<int>& dupType);
    void exitScene(const std::optional<int>& dupType);
    void onReopenViewHandler(const std::optional<int>& dupType);
    void onLeaveSceneHandler();
    void requestExithandler();
    void enterSceneOddTime(int64_t seconds);
    void onPlotPlayEndHandler(const PlotPlayEndRecord& end);
    void onOpenCompleteViewHandler();
    void onRequestExit();
    void onRequestReplay();
    void onRequestNext();
    void onOpenAttView();
    void onRequestLevUpHander();
    void onRequestDayAward();
    void onOpenDayAwardView();
    void onShowOddStarDescViewHandler(const OddTimeRequest& request);
    void onOpenDayView();
    void onShopUpdate(int shopType);
    void onFightChange(const FightChangeRecord&);
    void onRedPointChange();

    void onTowerListHandler(const TowerProtocol::SC_DUP_TOWER& msg);
    void onTowerUpdateHandler(const TowerProtocol::SC_DUP_TOWER_UPDATE& msg);
    void onTowerTraceHandler(const TowerProtocol::SC_DUP_TOWER_TRACE& msg);
    void onResMissionCompleteHandler(const TowerProtocol::SC_DUP_TOWER_REPORT& msg);
    void onTowerAttrUpdateHandler(const TowerProtocol::SC_DUP_TOWER_ATTR_UPDATE& msg);
    void onTowerStarUpdateHandler(const TowerProtocol::SC_DUP_TOWER_STAR_UPDATE& msg);
    void onTowerRankAwardHandler(const TowerProtocol::SC_DUP_TOWER_RANK_AWARD& msg);

    // The countdown's end: the role is let go and auto-battle starts.
    void releaseRole();
    void cancelCompleteTimer();
    bool inTowerDup() const;
    void sendExit();

    std::optional<SceneConst::SceneType> mPreSceneType;
    double mBossAngle = 0;
    bool mNextFloor = false;
    std::optional<bool> mComplete;
    int64_t mCompleteTimer = 0;
    std::optional<int64_t> mDeferredCountdown;
    bool mHearingPickUp = false;
    bool mHearingCountdown = false;
    bool mHearingPlotEnd = false;
    bool mHoldsRole = false;
};
