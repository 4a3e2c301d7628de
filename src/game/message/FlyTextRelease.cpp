/*
 * Drives a controller's queue through its hooks: a window is secured, the controller queues an
 * entry, and a timer then shows one entry per tick until none waits.
 */
#include "game/message/FlyTextRelease.h"

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"

FlyTextRelease::FlyTextRelease(AppContext& ctx, Policy policy, Hooks hooks)
    : mCtx(ctx), mPolicy(policy), mHooks(std::move(hooks)) {}

FlyTextRelease::~FlyTextRelease() { forgetView(); }

View* FlyTextRelease::heldView() const {
    return mView.get();
}

void FlyTextRelease::ensureView() {
    if (heldView()) {
        return;
    }
    forgetView();
    View* view = mHooks.openView();
    mView.reset(view);
    if (view) {
        view->addEventListener<&FlyTextRelease::onViewClose>(Event::UI_CLOSE, this);
    }
}

// Must follow the queueing: with firstAtOnce the step runs right here, and on an empty queue it
// would stop the timer again. While the timer runs, a new entry waits for the next tick, which
// keeps the spacing.
void FlyTextRelease::ensureRelease() {
    if (mTimer) {
        return;
    }
    Timer& timer = mCtx.game().timer();
    mTimer = TimerHandle(timer, timer.addTimer(mPolicy.period, &FlyTextRelease::releaseStep, this));
    if (mPolicy.firstAtOnce) {
        releaseStep();
    }
}

void FlyTextRelease::forgetView() {
    if (View* v = heldView()) {
        v->removeEventListener<&FlyTextRelease::onViewClose>(Event::UI_CLOSE, this);
    }
    mView.reset();
    if (mPolicy.keepOnClose) {
        mTimer.reset();
    }
}

void FlyTextRelease::onViewClose(const ViewTargetRecord& record) {
    if (record.target == heldView()) {
        forgetView();
    }
}

void FlyTextRelease::releaseStep() {
    View* view = heldView();
    if (!view) {
        if (mPolicy.keepOnClose) {
            mTimer.reset();
            return;
        }
        // The hook has to leave nothing waiting, because the check below is what keeps the null
        // window from being dereferenced.
        mHooks.clearWaiting();
    }
    if (!mHooks.hasWaiting()) {
        mTimer.reset();
        return;
    }
    mHooks.showNext(*view);
}
