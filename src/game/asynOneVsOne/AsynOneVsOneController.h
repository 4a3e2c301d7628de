#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"

namespace AsynOneVsOneProtocol {
class SC_LX_1V1_INFO;
class SC_LX_1V1_REFRESH_OPPONENT;
class SC_LX_1V1_TIME_ON;
class SC_LX_1V1_START;
class SC_LX_1V1_SYNC_INFO;
class SC_LX_1V1_SYNC_HP;
class SC_LX_1V1_RESULT;
class SC_LX_1V1_GET_ATTEND_AWARD;
class SC_LX_1V1_GET_RANK_AWARD;
class SC_LX_1V1_REPORT;
class SC_LX_1V1_RANK;
class SC_LX_1V1_LAST_RANK;
class SC_LX_1V1_CAMP_RANK;
class SC_LX_1V1_BUY_ITEM;
class SC_LX_1V1_IS_SKIP;
class SC_LX_1V1_BE_CHANGE;
class SC_LX_1V1_UPDATE_VALUE;
} // namespace AsynOneVsOneProtocol
struct PlotPlayEndRecord;

// The ticket purchase callback: called once with the chosen count.
using AsynOneVsOneBuyCallBack = std::function<void(int)>;

// What the ticket purchase window takes from the controller.
class AsynOneVsOneBuyCallBackTaker {
public:
    virtual void setBuyCallBack(AsynOneVsOneBuyCallBack callBack) = 0;

protected:
    ~AsynOneVsOneBuyCallBackTaker() = default;
};

// The arena's link to the server and the rest of the game: its requests as packets, the
// server's arena packets into `AsynOneVsOneManager`, the arena windows opened by name, and the
// client side of a fight (scene entry, countdown, opening plot and camera, auto-battle, the
// delayed result window, the way back to the main window).
class AsynOneVsOneController : public Controller {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneController";
    static constexpr std::string_view kEnterView = "AsynOneVsOneEnterView";
    static constexpr std::string_view kReportView = "AsynOneVsOneReportView";
    static constexpr std::string_view kRankAwardView = "AsynOneVsOneRankAwardView";
    static constexpr std::string_view kBuyNumView = "AsynOneVsOneBuyNumView";
    static constexpr std::string_view kResultView = "AsynOneVsOneResultView";
    static constexpr std::string_view kResultFailView = "AsynOneVsOneResultFailView";
    static constexpr std::string_view kStartBattle = "StartBattle";
    static constexpr double kResultDelay = 2.0;

    explicit AsynOneVsOneController(AppContext& ctx) : Controller(ctx) {}

    // The ticket purchase: with an opponent and one ticket a single challenge that buys it;
    // with an opponent and more, the purchase and then the challenge; without one, the
    // purchase alone.
    void buyTickets(std::optional<int64_t> opponent, int n);
    // The purchase bound to this controller for that opponent; it does nothing once the
    // controller is gone.
    AsynOneVsOneBuyCallBack makeBuyCallBack(std::optional<int64_t> opponent);

    bool getIsEnter() const { return mIsEnter; }
    bool getHasPlayerPlot() const { return mHasPlayerPlot; }
    bool hasPendingResult() const { return mDelayOpenResultIndex != 0; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onEnterSceneSuccess();
    void openEnterView();
    void onOpenReportView();
    void onOpenRankView();
    void onFight(const int64_t& opponent);
    void onExit();
    void onRefresh();
    void onSkip();
    void onGetFirstRankAward(const int64_t& index);
    void onGetAttendAward(const int64_t& index);
    void onReqRankData(const int& type);
    void onReqBuyItem(const std::optional<int64_t>& opponent);
    void onChangeSkipState(const int& state);
    void onPlotPlayEnd(const PlotPlayEndRecord& record);

    void onInfo(const AsynOneVsOneProtocol::SC_LX_1V1_INFO& msg);
    void onRefreshOpponent(const AsynOneVsOneProtocol::SC_LX_1V1_REFRESH_OPPONENT& msg);
    void onTimeOn(const AsynOneVsOneProtocol::SC_LX_1V1_TIME_ON& msg);
    void onStart(const AsynOneVsOneProtocol::SC_LX_1V1_START& msg);
    void onSyncInfo(const AsynOneVsOneProtocol::SC_LX_1V1_SYNC_INFO& msg);
    void onSyncHp(const AsynOneVsOneProtocol::SC_LX_1V1_SYNC_HP& msg);
    void onResult(const AsynOneVsOneProtocol::SC_LX_1V1_RESULT& msg);
    void onGetAttendAwardBack(const AsynOneVsOneProtocol::SC_LX_1V1_GET_ATTEND_AWARD& msg);
    void onGetRankAwardBack(const AsynOneVsOneProtocol::SC_LX_1V1_GET_RANK_AWARD& msg);
    void onReport(const AsynOneVsOneProtocol::SC_LX_1V1_REPORT& msg);
    void onRank(const AsynOneVsOneProtocol::SC_LX_1V1_RANK& msg);
    void onLastRank(const AsynOneVsOneProtocol::SC_LX_1V1_LAST_RANK& msg);
    void onCampRank(const AsynOneVsOneProtocol::SC_LX_1V1_CAMP_RANK& msg);
    void onBuyItem(const AsynOneVsOneProtocol::SC_LX_1V1_BUY_ITEM& msg);
    void onIsSkip(const AsynOneVsOneProtocol::SC_LX_1V1_IS_SKIP& msg);
    void onBeChange(const AsynOneVsOneProtocol::SC_LX_1V1_BE_CHANGE& msg);
    void onUpdateValue(const AsynOneVsOneProtocol::SC_LX_1V1_UPDATE_VALUE& msg);

    void listenPlotEnd(bool on);
    void stopResultDelay();
    void openResultView();
    void sendChallenge(int64_t opponent, int isBuy);

    bool mIsEnter = false;
    bool mHasPlayerPlot = false;
    bool mPlotListening = false;
    int64_t mDelayOpenResultIndex = 0;
};
