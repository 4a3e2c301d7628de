#pragma once
#include <string_view>

#include "game/boss/model/BossBaseManager.h"

// The ancient prison (personal bosses), as far as others ask so far: a boss mode manager
// under the mode key 0 whose floors come with the mode, and its red point, which the mode
// hands in from its boss records and new-function flag.
class SingleBossManager : public BossBaseManager {
public:
    static constexpr std::string_view kModuleName = "SingleBossManager";
    explicit SingleBossManager(AppContext& ctx) : BossBaseManager(ctx) {}

    // Some boss can be fought for drops, or the function is new.
    bool getRedPoint() const { return mRedPoint; }
    void setRedPoint(bool state) { mRedPoint = state; }
    void reset() override {
        BossBaseManager::reset();
        mRedPoint = false;
    }

private:
    bool mRedPoint = false;
};
