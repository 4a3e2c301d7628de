/*
 * Turns milliseconds into timer-service calls (250 becomes 0.25 s), each owned by this player, and
 * keeps their ids in order. `reset` takes an id off the list before stopping it.
 */
#include "game/fight/players/TimerPlayer.h"

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"

TimerPlayer::TimerPlayer(AppContext& ctx) : mCtx(ctx) {}

TimerPlayer::~TimerPlayer() = default;

Timer& TimerPlayer::timer() const { return mCtx.game().timer(); }

int64_t TimerPlayer::schedule(double delayMs, std::function<void()> callback) {
    const int64_t id = timer().delayCallback(delayMs / 1000, std::move(callback), this);
    mTimer.push_back(id);
    return id;
}

void TimerPlayer::reset() {
    while (!mTimer.empty()) {
        const int64_t id = mTimer.front();
        mTimer.pop_front();
        timer().stopDelayCallback(id);
    }
}
