#pragma once
#include <cstdint>
#include <string_view>

#include "core/common/OwnerCallBack.h"

class AppContext;

// The start countdown of a dungeon whose fight begins for everyone at once: fights, path
// finding and movement stop and the role is held; at zero the role is let go, the fight-start
// banner shows and auto-battle starts. A dungeon left before zero lets the role go with no fight.
class DupStartCountdown {
public:
    static constexpr std::string_view kStartBattleView = "StartBattle";

    explicit DupStartCountdown(AppContext& ctx) : mCtx(ctx) {}

    // Holds the role and shows the countdown; the window calls `finishCB` at zero, which is to
    // call `end`.
    void begin(int64_t seconds, OwnerCallBack finishCB);
    void end();
    // The dungeon is being left.
    void release();
    bool isHolding() const { return mHolding; }

private:
    AppContext& mCtx;
    bool mHolding = false;
};
