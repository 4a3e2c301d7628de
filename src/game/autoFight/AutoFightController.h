#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/common/Timer.h"
#include "core/framework/Controller.h"
#include "game/autoFight/ctrls/AutoFightRules.h"
#include "game/findPath/FindVo.h"
#include "game/role/model/vo/AutoFightVo.h"

class AutoFightBaseCtrl;
class Livething;

// Answers the start and stop requests of auto-battle: travels to a requested point (meeting
// wanted monsters on the way), then runs the scene's strategy every 0.1 s.
//
// Every travel, mount callback and wait for `ROLE_CAN_MOVE` carries the generation of the
// request that made it; every stop moves the generation on, so a late arrival of a request
// that was stopped starts nothing.
class AutoFightController : public Controller {
public:
    static constexpr std::string_view kModuleName = "AutoFightController";
    enum class State { Idle, Travelling, Running };
    static constexpr double kStepPeriod = 0.1;
    static constexpr double kMeetPeriod = 0.05;
    // Arrival reach of a travel, world units.
    static constexpr double kTravelRange = 100;

    explicit AutoFightController(AppContext& ctx);
    ~AutoFightController() override;

    void listNotification() override;
    void onGameRestartedHandler() override;

    void startAutoFight(const std::optional<AutoFightVo>& vo, std::optional<bool> counterattack);
    void stopAutoFight();
    void realStart();
    void step();

    State getState() const { return mState; }
    const std::optional<AutoFightVo>& getAutoFightVo() const { return mAutoFightVo; }
    int getMeetCount() const { return mMeedTargetReviseCount; }
    bool getIsMeeting() const { return mMeetTimeId.id() != 0; }
    bool getIsWaitingToMove() const { return mWaitingToMove; }
    // The strategy of the last real start.
    AutoFightBaseCtrl* getSubStr() const { return mSubStr; }
    // The one instance of a strategy in this context, made and initialised on first use.
    AutoFightBaseCtrl& strategy(AutoFightRules::Strategy kind);
    AutoFightRules::SceneFlags sceneFlags() const;

private:
    void onEnterWorldCompServer();
    void onStartAutoFight(const std::optional<AutoFightVo>& vo, const std::optional<bool>& counterattack);
    void onLeaveScene();
    void onFindPathCancel() { stopMeet(); }
    void onRoleCanMove();
    void travel(const AutoFightVo& vo);
    void findElement();
    void startMeet();
    void stopMeet();
    // One meeting check; true when it met (or there is nothing to meet for).
    bool meetCheck();
    void listenRoleCanMove(bool on);

    State mState = State::Idle;
    uint64_t mGeneration = 0;
    TimerHandle mStepTimeId;
    TimerHandle mMeetTimeId;
    int mMeedTargetReviseCount = 0;
    // The client id of the wanted monster found by the last meeting check.
    std::optional<int64_t> mTarget;
    std::optional<FindVo> mFindVo;
    std::optional<AutoFightVo> mAutoFightVo;
    AutoFightBaseCtrl* mSubStr = nullptr;
    bool mWaitingToMove = false;
    bool mListening = false;
    std::map<AutoFightRules::Strategy, std::unique_ptr<AutoFightBaseCtrl>> mStrategies;
};
