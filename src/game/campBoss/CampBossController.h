#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/Lifetime.h"
#include "core/framework/ViewRef.h"
#include "engine/math/Vector3.h"
#include "game/camp/CampActivityController.h"

namespace CampBossProtocol {
class SC_CAMP_BOSS_STATE;
class SC_CAMP_BOSS_CAMP_RANK;
class SC_CAMP_BOSS_HURT_RANK;
class SC_CAMP_BOSS_MY_HURT_RANK;
class SC_CAMP_BOSS_RESULT;
class SC_CAMP_BOSS_NOTICE;
class SC_CAMP_BOSS_DETAILED;
class SC_CAMP_BOSS_INSPIRE_INFO;
class SC_CAMP_BOSS_INSPIRE_RESULT;
class SC_CAMP_BOSS_PREPARE;
} // namespace CampBossProtocol
class RoleBaseVo;
class View;
struct PlotPlayEndRecord;

// The faction boss over the wire: fills the boss model, plays the boss music while it runs in
// the own base, walks the player to the boss, keeps the return button and the notice and
// warm-up windows open as the activity and the player's position demand, and opens the boss's
// windows.
class CampBossController : public CampActivityController {
public:
    static constexpr std::string_view kModuleName = "CampBossController";
    static constexpr std::string_view kReturnView = "CampBossReturnView";
    static constexpr std::string_view kNoticeView = "CampBossNoticeView";
    static constexpr std::string_view kWarmView = "CampBossWarmView";
    static constexpr std::string_view kInspireView = "CampBossInspireView";
    static constexpr std::string_view kHurtRankView = "CampBossHurtRankView";
    static constexpr std::string_view kSuccessView = "CampBossSuccessView";
    static constexpr std::string_view kFailView = "CampBossFailView";
    // The HUD's root window, parent of the return button and the notice window.
    static constexpr std::string_view kHudRootView = "MainUIView";
    static constexpr int64_t kBossMonsterTid = 211111;
    // Seconds after the player closed the return button before it is checked again.
    static constexpr double kReturnRecheckDelay = 60.0;
    // The fast return's poll: once a second, auto-battle once the role moved this far (ground
    // plane) or after this many polls.
    static constexpr double kReturnPollInterval = 1.0;
    static constexpr double kReturnMoveDistance = 500.0;
    static constexpr int kReturnPollMax = 5;
    static constexpr int64_t kNoInspireText = 70087;

    explicit CampBossController(AppContext& ctx);
    ~CampBossController() override;

    std::optional<bool> isInBossArea() const { return mInBossArea; }
    const std::optional<std::string>& getBossMusic() const { return mBgm; }
    bool isReturnPolling() const { return mReturnPollTimer.has_value(); }
    bool isReturnRecheckPending() const { return mRecheckTimer.has_value(); }
    bool isInBaseListening() const { return mInBaseListening; }

protected:
    void onGameRestartedHandler() override;
    void listNotification() override;
    void registerMsgHandler() override;
    void enterSelfCampScene() override;
    void leaveSelfCampScene() override;
    // Aims at the boss where it stands and lets auto-battle walk there and fight.
    void startMoveToTarget(const Point2& site) override;

private:
    void onStateMsg(const CampBossProtocol::SC_CAMP_BOSS_STATE& msg);
    void onCampRankMsg(const CampBossProtocol::SC_CAMP_BOSS_CAMP_RANK& msg);
    void onHurtRankMsg(const CampBossProtocol::SC_CAMP_BOSS_HURT_RANK& msg);
    void onMyHurtRankMsg(const CampBossProtocol::SC_CAMP_BOSS_MY_HURT_RANK& msg);
    void onResultMsg(const CampBossProtocol::SC_CAMP_BOSS_RESULT& msg);
    void onNoticeMsg(const CampBossProtocol::SC_CAMP_BOSS_NOTICE& msg);
    void onDetailedMsg(const CampBossProtocol::SC_CAMP_BOSS_DETAILED& msg);
    void onInspireInfoMsg(const CampBossProtocol::SC_CAMP_BOSS_INSPIRE_INFO& msg);
    void onInspireResultMsg(const CampBossProtocol::SC_CAMP_BOSS_INSPIRE_RESULT& msg);
    void onPrepareMsg(const CampBossProtocol::SC_CAMP_BOSS_PREPARE& msg);

    void onRequestRankDetail();
    void onRequestInspire();
    void onOpenDetailView();
    void onOpenInspireView();
    void onEnterBossArea(const int64_t& bossTid);
    void onLeaveBossArea(const int64_t& bossTid);
    void onPlotPlayEnd(const PlotPlayEndRecord& record);
    void onRelived();
    void onRequestReturnBoss();
    void onActiveCloseReturn();
    void onReturnViewClose(const ViewTargetRecord& record);

    void onStateChangeHandler(bool entering);
    void enterCampBoss();
    void exitCampBoss();
    void checkShowReturnView(bool force);
    void closeReturnBossView();
    void checkOpenNoticeView();
    void playBossMusic();
    void stopBossMusic();
    void returnPollTick();
    void stopReturnPoll();
    void stopRecheck();
    void listenInBase(bool on);
    void forgetReturnView();
    View* returnView() const;
    View* hudRoot() const;
    bool inSelfCampScene() const;

    std::optional<bool> mInBossArea;
    std::optional<std::string> mBgm;
    std::optional<int64_t> mReturnPollTimer;
    int mReturnPollCount = 0;
    engine::Vector3 mReturnFrom;
    std::optional<int64_t> mRecheckTimer;
    ViewRef<View> mReturnView;
    bool mInBaseListening = false;
    RoleBaseVo* mRole = nullptr;
    LifetimeToken mRoleToken;
};
