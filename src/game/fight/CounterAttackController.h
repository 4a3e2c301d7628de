#pragma once
#include <cstdint>
#include <string_view>

#include "core/common/Timer.h"
#include "core/framework/Controller.h"
#include "core/framework/ListenerList.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/StateConsts.h"

// Makes the own role strike back at what strikes it: outside auto-battle a 0.1 s loop keeps the
// counter target selected and asks the skill-use loop to fight; under auto-battle only a boss,
// an elite or a non-monster steers the selection. A hostile player who strikes is offered for the
// counter-attack prompt, which the HUD shows. The loop timer and the 3 s re-enable delay are held
// here and killed on every way out.
class CounterAttackController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CounterAttackController";
    static constexpr double kLoopPeriod = 0.1;

    explicit CounterAttackController(AppContext& ctx);
    ~CounterAttackController() override;

    void listNotification() override;
    void onGameRestartedHandler() override;

    void toCounterAttack(int64_t id, LivethingConst::LivethingType type);
    void startFight();
    void fightStep();
    void stopFight();
    void stopSetCounterTimer();

    bool isFighting() const { return static_cast<bool>(mFightTimerId); }
    bool hasSetCounterTimer() const { return static_cast<bool>(mSetCounterTimeIndex); }
    double getDelay() const { return mDelay; }

private:
    void onRoleStateChange(StateConsts::States state);
    void onAutoFightStateChange();
    void onLeaveScene();
    void onEnterWorldCompServer();
    void onStopCounterattack();
    void onRoleBeAttack(int64_t id, LivethingConst::LivethingType type);
    void onMakeUpChange();
    void checkReenable();
    void listenRoleRecord();
    // Outside auto-battle's own pauses: whether the player is busy with something else.
    bool isBusyElsewhere() const;

    TimerHandle mFightTimerId;
    TimerHandle mSetCounterTimeIndex;
    double mDelay = 3;
    ListenerList mRoleList;
};
