#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"

// The three-versus-three contest as far as others read it so far: when the current round
// began, epoch seconds (the contest feature sets it).
class ThreeVsThreeManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ThreeVsThreeManager";
    explicit ThreeVsThreeManager(AppContext& ctx) : Model(ctx) {}

    int64_t getCurBetTime() const { return mCurBetTime; }
    void setCurBetTime(int64_t epochSec) { mCurBetTime = epochSec; }
    void reset() override { mCurBetTime = 0; }

private:
    int64_t mCurBetTime = 0;
};
