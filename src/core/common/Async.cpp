#include "core/common/Async.h"

#include <algorithm>

#include "core/common/ExecutionHook.h"
#include "core/common/Timer.h"

namespace {
constexpr double kWaitSlack = 1e-9;
} // namespace

namespace asyncdetail {

void suspendAt(Co& co, std::coroutine_handle<> h, PromiseBase& p) {
    co.mLeaf = h;
    co.mLeafPromise = &p;
}

} // namespace asyncdetail

Co::~Co() {
    // The frames go before the callable whose captures they use.
    mRoot.reset();
    mBody.reset();
}

Async::Async(Timer& timer) : mTimer(timer) { mFrameTimerId = mTimer.addFrameTimer<&Async::update>(this); }

Async::~Async() {
    mTimer.killFrameTimer(mFrameTimerId);
    mCos.clear();
}

void Async::start(const CoPtr& co) {
    auto root = co->mRoot.handle();
    GAME_ASSERT(root, "a coroutine body without a frame");
    root.promise().root = co.get();
    co->mLeaf = root;
    co->mLeafPromise = &root.promise();
    mCos.push_back(co);
    resumeCo(*co);
}

void Async::resumeCo(Co& co) {
    struct Running {
        Co& co;
        explicit Running(Co& c) : co(c) { ++co.mRunning; }
        ~Running() { --co.mRunning; }
    } running(co);

    noteExecutionPoint(co.mWhere.file_name(), co.mWhere.line());
    std::coroutine_handle<> h = co.mLeaf;
    asyncdetail::PromiseBase* p = co.mLeafPromise;
    for (;;) {
        h.resume();
        if (!h.done()) {
            return; // suspended again; the awaiter noted where
        }
        if (!p->parent) {
            co.mDone = true;
            if (p->error) {
                std::rethrow_exception(p->error);
            }
            return;
        }
        // A function that had suspended has returned: its caller takes its result and goes on.
        h = p->parent;
        p = p->parentPromise;
        co.mLeaf = h;
        co.mLeafPromise = p;
    }
}

void Async::drop(size_t at) { mCos.erase(mCos.begin() + static_cast<std::ptrdiff_t>(at)); }

void Async::stop(const CoPtr& co) {
    auto it = std::find(mCos.begin(), mCos.end(), co);
    if (it == mCos.end()) {
        return;
    }
    co->mStopped = true;
    // A running one, or one met while the list is walked, goes when the walk reaches it.
    if (!mWalking && co->mRunning == 0) {
        mCos.erase(it);
    }
}

void Async::resume(const CoPtr& co) {
    GAME_ASSERT(co && !co->mDone && !co->mStopped && co->mRunning == 0, "resume of a coroutine that cannot go on");
    co->mWaitTime.reset();
    co->mCondition = nullptr;
    resumeCo(*co);
}

void Async::update(double frameTime) {
    mWalking = true;
    struct Walk {
        bool& flag;
        ~Walk() { flag = false; }
    } walk{mWalking};
    // Entries appended during the walk are visited in it.
    for (size_t i = 0; i < mCos.size();) {
        // Read through the list: while it is walked nothing but this loop drops an entry, so
        // the one read stays alive while its wait is checked. It is held only to be resumed.
        Co* co = mCos[i].get();
        if (co->mDone || co->mStopped) {
            drop(i);
            continue;
        }
        ++i;
        if (co->mWaitTime) {
            *co->mWaitTime -= frameTime;
            // Summed frame times that reach the wait up to rounding count as reaching it:
            // 30 frames of 1/30 s make one second.
            if (*co->mWaitTime > kWaitSlack) {
                continue;
            }
            co->mWaitTime.reset();
        } else if (co->mCondition) {
            if (!co->mCondition()) {
                continue;
            }
            co->mCondition = nullptr;
        }
        const CoPtr held = mCos[i - 1];
        resumeCo(*held);
    }
}
