#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"

namespace ArenaProtocol {
class SC_DUP_ARENA_PANEL;
class SC_DUP_ARENA_TRACE;
class SC_DUP_ARENA_REPORT;
class SC_DUP_ARENA_BUY;
class SC_DUP_ARENA_HP;
class SC_DUP_ARENA_HP_UPDATE;
} // namespace ArenaProtocol
struct AwardShowRequest;

// The colosseum: its packets into ColosseumManager, the start of a fight (countdown with the
// role locked, then the battle-start picture), the settlement window's timing, the exit, the
// award show window, the players' colosseum health, and the hub reopened on the colosseum tab
// with the floor just left.
//
// The role is locked from the countdown until its end action runs. The countdown window closes
// on leaving without running it, so the controller remembers that it holds the lock and lets
// go on leaving a colosseum dungeon and on a restart.
class ColosseumController : public Controller {
public:
    static constexpr std::string_view kModuleName = "ColosseumController";
    static constexpr std::string_view kCompleteView = "ColosseumCompleteView";
    static constexpr std::string_view kAwardShowView = "ColosseumAwardShowView";
    static constexpr std::string_view kStartBattleView = "StartBattle";
    static constexpr int64_t kExitAlertText = 80008;
    // Seconds from a won report to the settlement window.
    static constexpr double kCompleteDelay = 5.0;

    explicit ColosseumController(AppContext& ctx) : Controller(ctx) {}
    ~ColosseumController() override;

    void onReqArenaPanelInfo();
    void onReqArenaBuy(int64_t dupId, int64_t times);
    void onCSExitHandler();
    void stopFight();
    void stopCompleteTimerID();
    void onOpenCompleteViewHandler();

    bool isHoldingRole() const { return mHoldsRole; }
    std::optional<int64_t> lastFloorId() const { return mLastDupId; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onEnterSceneHandler();
    void requestExitHandler();
    void onDupSceneEnter(const std::optional<int>& dupType);
    void onDupSceneExit(const std::optional<int>& dupType);
    void onCdTime(int64_t seconds);
    void onOpenAwardShowView(const AwardShowRequest& request);
    void releaseRole();
    bool inColosseumDup() const;

    void onPanelHandler(const ArenaProtocol::SC_DUP_ARENA_PANEL& msg);
    void onTraceHandler(const ArenaProtocol::SC_DUP_ARENA_TRACE& msg);
    void onReportHandler(const ArenaProtocol::SC_DUP_ARENA_REPORT& msg);
    void onBuyHandler(const ArenaProtocol::SC_DUP_ARENA_BUY& msg);
    void onHpHandler(const ArenaProtocol::SC_DUP_ARENA_HP& msg);
    void onHpUpdateHandler(const ArenaProtocol::SC_DUP_ARENA_HP_UPDATE& msg);

    bool mPanelRequested = false;
    bool mLastIsColosseum = false;
    std::optional<int64_t> mLastDupId;
    int64_t mCompleteTimer = 0;
    bool mHearingCountdown = false;
    bool mHoldsRole = false;
};
