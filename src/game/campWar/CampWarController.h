#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/Controller.h"
#include "game/campWar/model/vo/CampWarScoreVo.h"

namespace CampWarProtocol {
class SC_CAMP_WAR_INFO;
class SC_CAMP_WAR_SYNC_INFO;
class SC_CAMP_WAR_DESTORY_TOWER;
class SC_CAMP_WAR_SECOND_START;
class SC_CAMP_WAR_UPDATE_SCORE;
class SC_CAMP_WAR_UPDATE_DOOR;
class SC_CAMP_WAR_RESULT;
class SC_CAMP_WAR_STATISTICS;
class SC_CAMP_WAR_SPECIAL_TOWER_HURT;
class SC_CAMP_WAR_NORMAL_TOWER_HURT;
class SC_CAMP_WAR_AWARD_INFO;
class SC_CAMP_WAR_AWARD_GET;
class SC_CAMP_WAR_UPDATE_ARMOR_STATE;
class SC_CAMP_WAR_ELEMENT_HP;
class SC_CAMP_WAR_KILL_NOTICE;
class SC_CAMP_WAR_TOWER_DAMAGE;
} // namespace CampWarProtocol
class Livething;

// A player of a kill notice: the killer first, the one killed second.
struct CampWarKillPlayer {
    std::string name{};
    int64_t campId = 0;
    // The head template id.
    int64_t avatar = 0;
};

// What the controller calls on the war's windows while they are open; each window implements
// its own face.
class CampWarSceneHud {
public:
    virtual void infoUpdate() = 0;
    virtual void updateTimeArea() = 0;
    virtual void updateTopCampScore() = 0;
    virtual void updateTowerHp(int64_t elementId, int64_t curHp, int64_t maxHp) = 0;
    virtual void showKillInfo(int type, int noticeType, int64_t num, const std::vector<CampWarKillPlayer>& players) = 0;

protected:
    ~CampWarSceneHud() = default;
};
class CampWarTraceHud {
public:
    virtual void showTraceInfo() = 0;

protected:
    ~CampWarTraceHud() = default;
};
class CampWarResultShow {
public:
    virtual void showResultList(const std::vector<CampWarScoreVo>& list) = 0;

protected:
    ~CampWarResultShow() = default;
};
class CampWarStatisticTabs {
public:
    virtual void setTab(int tab) = 0;

protected:
    ~CampWarStatisticTabs() = default;
};

// The war's small rules, apart from the services they read.
namespace CampWarRules {

// What an entry request comes to: a toast (with its fill), or the request sent.
struct EntryDecision {
    enum class Fill { None, Soon, Duration };
    // 0: the request goes.
    int64_t toast = 0;
    Fill fill = Fill::None;
    bool operator==(const EntryDecision&) const = default;
};
// `remaining`: seconds until the first opening; `openLevel`: the function's unlock level, if any.
EntryDecision decideEntry(int64_t remaining, std::optional<int64_t> openLevel, int64_t roleLevel, int state);

enum class LeaveDecision { Nothing, Confirm, Send };
LeaveDecision decideLeave(bool inWarScene, int state);

// The polled object: the selection when it is a tower or a gate, else the nearest one.
Livething* pickPollTarget(Livething* selected, const std::function<Livething*()>& nearest);

} // namespace CampWarRules

// The faction war's link to the server and the rest of the game: every war packet into
// `CampWarManager`, the entry and leave requests with their checks, the statistics window,
// and in the war scene the HUD's simple menu, the preloaded effects and the damage poll.
class CampWarController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampWarController";
    static constexpr std::string_view kSceneView = "CampWarSceneView";
    static constexpr std::string_view kTraceView = "CampWarTraceView";
    static constexpr std::string_view kStatisticView = "CampWarStatisticView";
    static constexpr std::string_view kTransitionView = "CampWarTransitionView";
    static constexpr std::string_view kResultView = "CampWarResultView";

    explicit CampWarController(AppContext& ctx) : Controller(ctx) {}

    bool getIsEnter() const { return mIsEnter; }
    bool isPolling() const { return bool(mReqHurtTimerIndex); }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onEnterSceneSuccess();
    void onReqInfo();
    void onReqEnter();
    void onCommonExit();
    void onGetAward(const int& kind);
    void onGetElementHp(const int64_t& elementId);
    void onGetTowerHurt(const int64_t& sceneId);
    void onOpenStatisticView(const std::optional<int>& tab);
    void onSelectTargetChange();
    void onTeamPanelChange();

    void onInfo(const CampWarProtocol::SC_CAMP_WAR_INFO& msg);
    void onSyncInfo(const CampWarProtocol::SC_CAMP_WAR_SYNC_INFO& msg);
    void onDestoryTower(const CampWarProtocol::SC_CAMP_WAR_DESTORY_TOWER& msg);
    void onSecondStart(const CampWarProtocol::SC_CAMP_WAR_SECOND_START& msg);
    void onUpdateScore(const CampWarProtocol::SC_CAMP_WAR_UPDATE_SCORE& msg);
    void onUpdateDoor(const CampWarProtocol::SC_CAMP_WAR_UPDATE_DOOR& msg);
    void onResult(const CampWarProtocol::SC_CAMP_WAR_RESULT& msg);
    void onStatistics(const CampWarProtocol::SC_CAMP_WAR_STATISTICS& msg);
    void onSpecialTowerHurt(const CampWarProtocol::SC_CAMP_WAR_SPECIAL_TOWER_HURT& msg);
    void onNormalTowerHurt(const CampWarProtocol::SC_CAMP_WAR_NORMAL_TOWER_HURT& msg);
    void onAwardInfo(const CampWarProtocol::SC_CAMP_WAR_AWARD_INFO& msg);
    void onAwardGet(const CampWarProtocol::SC_CAMP_WAR_AWARD_GET& msg);
    void onUpdateArmorState(const CampWarProtocol::SC_CAMP_WAR_UPDATE_ARMOR_STATE& msg);
    void onElementHp(const CampWarProtocol::SC_CAMP_WAR_ELEMENT_HP& msg);
    void onKillNotice(const CampWarProtocol::SC_CAMP_WAR_KILL_NOTICE& msg);
    void onTowerDamage(const CampWarProtocol::SC_CAMP_WAR_TOWER_DAMAGE& msg);

    void sendLeave();
    void startPoll();
    void stopPoll();
    void pollStep();
    template <class T>
    T* opened(std::string_view name) const;

    bool mIsEnter = false;
    bool mIsFirst = true;
    TimerHandle mReqHurtTimerIndex;
};
