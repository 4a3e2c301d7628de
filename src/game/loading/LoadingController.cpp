/*
 * Spreads a list of loading steps over many frames and shows how far it has got. startLoading
 * records the step count, opens the window and starts runSteps as a coroutine, which runs a step,
 * raises the count, redraws the bar and gives up the frame at intervals. After the last step it
 * closes the window and calls the finish callback.
 */
#include "game/loading/LoadingController.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ProtectedCall.h"
#include "core/ui/UI.h"
#include "game/loading/view/LoadingView.h"

LoadingController::Step LoadingController::Step::of(std::function<void(const std::string&)> op, std::string param) {
    Step s;
    s.mOp = std::move(op);
    s.mParam = std::move(param);
    return s;
}

LoadingController::Step LoadingController::Step::plain(std::function<void()> op) {
    Step s;
    s.mPlain = std::move(op);
    return s;
}

void LoadingController::Step::operator()() const {
    if (mOp) {
        mOp(mParam);
    } else if (mPlain) {
        mPlain();
    }
}

LoadingController::LoadingController(AppContext& ctx) : Controller(ctx), mCtx(ctx) {}

LoadingController::~LoadingController() {
    // The coroutine goes on using this object after each pause, so it is stopped before the object
    // is gone.
    if (mCo && mCtx.hasGame()) {
        mCtx.game().async().stop(mCo);
    }
}

// 60 steps give (60 + 24) / 25 = 3 per frame; 0 steps still give 1, which keeps the modulo in
// runSteps defined.
size_t LoadingController::stepsPerFrame(size_t stepCount) { return std::max<size_t>(1, (stepCount + 24) / 25); }

void LoadingController::startLoading(std::vector<Step> steps, std::function<void()> finish) {
    mLoading = true;
    mMax = steps.size();
    mValue = 0;
    mCtx.game().ui().open<LoadingView>();
    showProgress();
    // runSteps takes both by value, so they live in the coroutine's own frame and do not depend on
    // this lambda.
    mCo = mCtx.game().async().run([this, steps = std::move(steps), finish = std::move(finish)]() mutable {
        return runSteps(std::move(steps), std::move(finish));
    });
}

Task<> LoadingController::runSteps(std::vector<Step> steps, std::function<void()> finish) {
    const size_t n = stepsPerFrame(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        pcall(steps[i]);
        mValue = i + 1;
        showProgress();
        // With n = 3 the pauses come after steps 2, 5 and 8; with n = 1 the remainder is 0 and
        // every step is followed by one.
        if (mValue % n == n - 1) {
            co_await Async::pause();
        }
    }
    mLoading = false;
    mCtx.game().ui().close(LoadingView::kModuleName);
    if (finish) {
        finish();
    }
}

void LoadingController::showProgress() {
    if (auto* view = mCtx.game().ui().getView<LoadingView>(LoadingView::kModuleName); view && view->isShow()) {
        view->setMaximumValue(static_cast<double>(mMax));
        view->setValue(static_cast<double>(mValue));
    }
}
