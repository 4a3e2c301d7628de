#pragma once
#include <cstdint>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The three-versus-three contest as far as others read it so far: when the current round
// began, epoch seconds, whether the role is signed up, the fight stage's start and whether the
// battle scene may be entered (the contest feature sets them).
class ThreeVsThreeManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ThreeVsThreeManager";
    struct LocalEvent {
        // The server announced the fight stage.
        static constexpr EventName<> ENTER_BATTLE{"ENTER_BATTLE"};
    };
    explicit ThreeVsThreeManager(AppContext& ctx) : Model(ctx) {}

    int64_t getCurBetTime() const { return mCurBetTime; }
    void setCurBetTime(int64_t epochSec) { mCurBetTime = epochSec; }
    bool isRegister() const { return mIsRegister; }
    void setIsRegister(bool registered) { mIsRegister = registered; }
    bool getCanEnterBattleScene() const { return mCanEnterBattleScene; }
    void setCanEnterBattleScene(bool can) { mCanEnterBattleScene = can; }
    void reset() override {
        mCurBetTime = 0;
        mIsRegister = false;
        mCanEnterBattleScene = false;
    }

private:
    int64_t mCurBetTime = 0;
    bool mIsRegister = false;
    bool mCanEnterBattleScene = false;
};
