#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "core/framework/Controller.h"
#include "core/global/CoreEvents.h"
#include "game/plot/PlotEvents.h"
#include "game/scene/SceneConst.h"

namespace GrowDupProtocol {
class SC_DUP_TRANS_PANEL;
class SC_DUP_TRANS_TIMES_UPDATE;
class SC_DUP_TRANS_TRACE;
class SC_DUP_TRANS_REPORT;
class SC_DUP_TRANS_SKILL_LIST;
class SC_DUP_TRANS_SKILL_OWN;
class SC_DUP_TRANS_EGG_HP_SYNC;
} // namespace GrowDupProtocol
class View;

// The growth dungeons' packets and flow: the panel into GrowDupManager; entering and leaving
// (the hub closed on entry, reopened on tab 2 once the HUD is built after leaving); the start
// countdown of Soul, Spiral and Castle dungeons; the Titan opening plot, pass explanation and
// click start; rune choice and bag; the return-to-egg cooling; the settlement 5 s after a win;
// purchases, entry and exit; and auto-battle stopped and resumed around its windows.
//
// A window it opens is held until that window's UI_CLOSE, and never called after it.
class GrowDupController : public Controller {
public:
    static constexpr std::string_view kModuleName = "GrowDupController";
    static constexpr std::string_view kSettleView = "GrowDupSettleView";
    static constexpr std::string_view kAlertView = "GrowDupAlertView";
    static constexpr std::string_view kTempBagView = "GrowDupTempBagView";
    static constexpr std::string_view kSelectRuneView = "GrowDupSelectRuneView";
    static constexpr std::string_view kRuneBagView = "GrowDupRuneBagView";
    static constexpr std::string_view kRuneView = "GrowDupRuneView";
    static constexpr std::string_view kPassExplainView = "GrowDupPassExplainView";
    static constexpr std::string_view kStartBattleView = "StartBattle";
    static constexpr double kSettleDelay = 5.0;
    static constexpr double kPassExplainDelay = 3.0;
    static constexpr double kRuneChoiceDelay = 2.0;
    static constexpr int kGuardianSeconds = 10;
    // A fight running longer than this at a trace turns auto-battle on.
    static constexpr int64_t kAutoFightAfter = 10;

    explicit GrowDupController(AppContext& ctx) : Controller(ctx) {}
    ~GrowDupController() override;

    void sendDupTransPanlInfo();

    bool inGrowDup() const { return mInDup.has_value(); }
    bool isCooling() const { return static_cast<bool>(mCoolingTimer); }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    // A window this controller opened, until its UI_CLOSE.
    struct Held {
        View* view = nullptr;
        LifetimeToken token;
        View* get() const { return view && !token.expired() ? view : nullptr; }
    };

    void onEnterWorldHandler();
    void onEnterSceneHandler();
    void onMainUiFinish(const std::optional<bool>&, const bool&);
    void onReopenHub(const std::optional<bool>&, const bool&);
    void onDupCdTime(int64_t seconds);
    void onStartGrowDupPlot(int64_t plotId);
    void onPlotPlayEnd(const PlotPlayEndRecord& end);
    void onStartTitan();
    void onEnterGrowDup(int64_t dupId);
    void onOpenAlertView(int64_t dupId, bool canBuy);
    void onBuy(int64_t dupId, int64_t num);
    void onOpenBag(const std::optional<int64_t>& dupId);
    void onCommonExit();
    void onSelectedRune(int64_t runeId);
    void onOpenRuneBag();
    void onAskRuneBag();
    void onOpenRuneView(const std::optional<int64_t>& runeId);
    void onReturnEgg();
    void onStartCooling(bool);
    void onRecomputeRedPoint();
    void onModuleOpenAdd(const std::vector<int64_t>&);
    void onHeldClose(const ViewTargetRecord& record);

    void onPanel(const GrowDupProtocol::SC_DUP_TRANS_PANEL& msg);
    void onTimesUpdate(const GrowDupProtocol::SC_DUP_TRANS_TIMES_UPDATE& msg);
    void onTrace(const GrowDupProtocol::SC_DUP_TRANS_TRACE& msg);
    void onReport(const GrowDupProtocol::SC_DUP_TRANS_REPORT& msg);
    void onSkillList(const GrowDupProtocol::SC_DUP_TRANS_SKILL_LIST& msg);
    void onSkillOwn(const GrowDupProtocol::SC_DUP_TRANS_SKILL_OWN& msg);
    void onEggHpSync(const GrowDupProtocol::SC_DUP_TRANS_EGG_HP_SYNC& msg);

    void leave();
    void sendExitTime(int64_t seconds);
    void playPendingPlot();
    void openPassExplain();
    void openSettleView();
    void hold(Held& held, View* view);
    void stopHearingCountdown();
    bool isTitanScene() const;
    bool isGrowDupScene() const;

    std::optional<SceneConst::SceneType> mInDup;
    bool mPanelRequested = false;
    std::optional<int64_t> mPendingPlot;
    bool mPlotReady = false;
    bool mPlotPlayed = false;
    bool mHearingCountdown = false;
    bool mHearingReopen = false;
    Held mSettle, mAlert, mBag, mPassExplain, mRuneChoice;
    TimerHandle mSettleTimer, mPassExplainTimer, mRuneChoiceTimer, mCoolingTimer;
    int mCoolingSeconds = 0;
};
