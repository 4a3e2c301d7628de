#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"

// The three-versus-three contest as far as others read it so far: when the current round
// began, epoch seconds, and whether the role is signed up (the contest feature sets both).
class ThreeVsThreeManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ThreeVsThreeManager";
    explicit ThreeVsThreeManager(AppContext& ctx) : Model(ctx) {}

    int64_t getCurBetTime() const { return mCurBetTime; }
    void setCurBetTime(int64_t epochSec) { mCurBetTime = epochSec; }
    bool isRegister() const { return mIsRegister; }
    void setIsRegister(bool registered) { mIsRegister = registered; }
    void reset() override {
        mCurBetTime = 0;
        mIsRegister = false;
    }

private:
    int64_t mCurBetTime = 0;
    bool mIsRegister = false;
};
