#pragma once
#include <functional>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "core/framework/ViewRef.h"

class View;
struct ViewTargetRecord;

// The release of a fly-text queue, as its controller holds it: the resident window, opened on
// first use and forgotten when it closes, and the timer that hands the waiting entries to it
// one per tick. The controller keeps the entries; the hooks reach them.
class FlyTextRelease : public Lifetime {
public:
    struct Policy {
        double period = 0.4;
        // The first entry of a burst goes at once, not at the first tick.
        bool firstAtOnce = true;
        // A closing window stops the timer and the waiting entries stay for the next show,
        // instead of being dropped at the next tick.
        bool keepOnClose = false;
    };
    struct Hooks {
        // Opens the window; null when it does not open.
        std::function<View*()> openView;
        std::function<bool()> hasWaiting;
        std::function<void()> clearWaiting;
        // Removes the oldest waiting entry and shows it in the window.
        std::function<void(View&)> showNext;
    };

    FlyTextRelease(AppContext& ctx, Policy policy, Hooks hooks);
    ~FlyTextRelease();
    FlyTextRelease(const FlyTextRelease&) = delete;
    FlyTextRelease& operator=(const FlyTextRelease&) = delete;

    // Before an entry is queued: the window, opened when none is held.
    void ensureView();
    // After an entry was queued: the release timer runs.
    void ensureRelease();
    // The window closed, or the game went back to login.
    void forgetView();

    View* heldView() const;
    bool releasing() const { return static_cast<bool>(mTimer); }

private:
    void releaseStep();
    void onViewClose(const ViewTargetRecord& record);

    AppContext& mCtx;
    Policy mPolicy;
    Hooks mHooks;
    ViewRef<View> mView;
    TimerHandle mTimer;
};
