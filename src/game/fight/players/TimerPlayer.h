#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/Forward.h"
#include "core/common/Lifetime.h"

class Timer;

// The delayed callbacks of one presentation, in milliseconds: one `reset` cancels them all, so
// that a player cut short leaves nothing behind. Ids stay listed after their callback fired;
// cancelling a fired one does nothing. The callbacks are owned by the player's lifetime.
class TimerPlayer : public Lifetime {
public:
    explicit TimerPlayer(AppContext& ctx);
    virtual ~TimerPlayer();
    TimerPlayer(const TimerPlayer&) = delete;
    TimerPlayer& operator=(const TimerPlayer&) = delete;

    // One call of callback(listener, param...) after `delayMs`; the listener is usually the
    // player itself. Answers the timer id.
    template <class L, class F, class... P>
    int64_t setTimeOut(F&& callback, L* listener, double delayMs, P... param) {
        return schedule(delayMs, [cb = std::forward<F>(callback), listener, param...]() mutable {
            std::invoke(cb, *listener, param...);
        });
    }
    // One call of a plain callable after `delayMs`.
    template <class F>
        requires std::is_invocable_v<F&> int64_t setTimeOut(F&& callback, double delayMs) {
            return schedule(delayMs, std::function<void()>(std::forward<F>(callback)));
        }

    // Cancels every id listed, from the front, and empties the list.
    virtual void reset();

    const std::deque<int64_t>& getTimerIds() const { return mTimer; }

protected:
    AppContext& ctx() const { return mCtx; }
    Timer& timer() const;

private:
    int64_t schedule(double delayMs, std::function<void()> callback);

    AppContext& mCtx;
    std::deque<int64_t> mTimer;
};
